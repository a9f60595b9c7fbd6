// SPDX-License-Identifier: GPL-3.0-or-later
// What the page shows of the core's one answer (the module's view()): the
// result panel, Block II per examination subject, the Leistungsfächer that
// count double, the chart of a table of sixteen rows, and the additional
// oral examination. Every text and figure comes from the answer; these
// functions only put them in place, changing no more of the page than what
// differs from last time.
'use strict';

const ZensoriaResults = (() => {
  const SVG = 'http://www.w3.org/2000/svg';
  const $ = (id) => document.getElementById(id);
  // How a text is shown: the page hands in the core's visibleText, so that a
  // name's control characters show as the command line shows them.
  let shown = (text) => text;

  function element(tag, attributes, ...children) {
    const e = document.createElement(tag);
    for (const [k, v] of Object.entries(attributes || {})) {
      if (k === 'class')
        e.className = v;
      else if (k === 'text')
        e.textContent = shown(v);
      else if (v !== null && v !== undefined && v !== false)
        e.setAttribute(k, v === true ? '' : v);
    }
    for (const c of children)
      e.append(c);
    return e;
  }

  function svg(tag, attributes, text) {
    const e = document.createElementNS(SVG, tag);
    for (const [k, v] of Object.entries(attributes))
      e.setAttribute(k, String(v));
    if (text !== undefined)
      e.textContent = text;
    return e;
  }

  function setText(e, text) {
    const t = shown(text);
    if (e.textContent !== t)
      e.textContent = t;
  }

  function setAttribute(e, name, value) {
    const text = String(value);
    if (e.getAttribute(name) !== text)
      e.setAttribute(name, text);
  }

  // Replaces the children when `key` (the texts they show) differs from last time.
  function replaceIfChanged(e, key, build) {
    if (e.dataset.stand === key)
      return;
    e.dataset.stand = key;
    e.replaceChildren(...build());
  }

  const list = (items) => element('ul', {}, ...items.map((t) => element('li', { text: t })));

  // The items of the list `ul` show `texts`: the items there keep their place
  // and only a text that differs is set (new elements are styled and laid out
  // from nothing).
  function fillList(ul, texts) {
    while (ul.children.length > texts.length)
      ul.lastElementChild.remove();
    texts.forEach((t, i) => {
      if (i < ul.children.length)
        setText(ul.children[i], t);
      else
        ul.append(element('li', { text: t }));
    });
  }

  // ---- the result panel ----

  const LINE_IDS = ['r-p', 'r-ei', 'r-kurse', 'r-unter', 'r-eii', 'r-gesamt', 'r-note', 'r-bestanden'];

  // The captions of the lines, once: as the window shows them.
  function captionLines(captions) {
    LINE_IDS.forEach((id, i) => {
      const dt = $(id) && $(id).previousElementSibling;
      if (dt && captions[i])
        setText(dt, captions[i] + ':');
    });
  }

  function showPanel(panel) {
    LINE_IDS.forEach((id, i) => setText($(id), panel.werte[i]));
    const box = $('gruende');
    // Keyed by its own texts: the figures above change with nearly every entry.
    replaceIfChanged(box, JSON.stringify([panel.kopf, panel.punkte, panel.erfuellt, panel.facharbeit]), () => {
      const parts = panel.kopf ? [element('strong', { text: panel.kopf }), list(panel.punkte)]
        : [element('p', { text: panel.erfuellt || '' })];
      if (panel.facharbeit)
        parts.push(element('p', { text: panel.facharbeit }));
      return parts;
    });
  }

  // Block II per component, as the report words it: subject, results,
  // factor, the exact value and the weighted points.
  function showBlockTwo(components) {
    const box = $('block2');
    if (!box)
      return;
    replaceIfChanged(box, JSON.stringify(components), () => (components.length
      ? [element('strong', { text: 'Block II je Prüfungsfach:' }), list(components.map((c) => c.zeile))] : []));
  }

  // The Leistungsfächer that count double, marked beside their LF box.
  function markDoubled(subjects) {
    for (let row = 0, box; (box = $('leistungsfach-' + row)); ++row) {
      const doubled = !!(subjects && subjects[row] && subjects[row].gewicht === 2);
      let mark = box.parentElement.querySelector('.doppelt');
      if (!mark) {
        mark = element('span', { class: 'doppelt' });
        box.parentElement.append(mark);
      }
      setText(mark, doubled ? '2×' : '');
      setAttribute(mark, 'title', doubled ? 'zählt doppelt' : '');
      const label = (box.dataset.label || box.getAttribute('aria-label')).replace(/, zählt doppelt$/, '');
      if (box.dataset.label !== label)
        box.dataset.label = label;
      setAttribute(box, 'aria-label', doubled ? label + ', zählt doppelt' : label);
    }
  }

  // ---- a chart of sixteen rows ----

  // The totals over 0..15 points, with a dashed line at `threshold`.
  // spec: {rows: [{gesamtpunkte, bestanden, erreicht}] or null, threshold,
  // thresholdText, axis, label, reached, passed, failed, width}.
  // The chart keeps its elements while its scale stays; a change moves them.
  function drawPointsChart(holder, legend, spec) {
    const stand = JSON.stringify(spec);
    if (holder.dataset.stand === stand)
      return;
    holder.dataset.stand = stand;
    const W = Math.max(300, Math.min(640, spec.width || 520));
    const H = Math.round(Math.max(200, W * 0.45)), left = 44, right = 12, top = 14, bottom = 40;
    const threshold = typeof spec.threshold === 'number' ? spec.threshold : null;
    const rows = spec.rows;
    const totals = rows ? rows.map((r) => r.gesamtpunkte).filter((t) => t !== null) : [];
    const marks = threshold === null ? totals : totals.concat([threshold]);
    let low = marks.length ? Math.max(0, Math.floor(Math.min(...marks) / 100) * 100) : 300;
    let high = marks.length ? Math.min(900, Math.ceil(Math.max(...marks) / 100) * 100) : 900;
    if (high <= low)
      high = Math.min(900, low + 100);
    if (high <= low)
      low = Math.max(0, high - 100);
    const pw = W - left - right, ph = H - top - bottom;
    const x = (k) => left + (pw * k) / 15;
    const y = (t) => top + ph - (ph * (t - low)) / Math.max(1, high - low);

    // The frame: axes, grid and texts, built again only when the scale changes.
    const scale = JSON.stringify([W, low, high, spec.axis, spec.label]);
    let chart = holder.firstElementChild;
    if (!chart || chart.dataset.scale !== scale) {
      chart = svg('svg', { viewBox: `0 0 ${W} ${H}`, role: 'img', 'aria-label': spec.label });
      chart.dataset.scale = scale;
      chart.append(svg('rect', { x: 0, y: 0, width: W, height: H, fill: '#ffffff' }));
      for (let t = low; t <= high; t += 100) {
        chart.append(svg('line', { x1: left, x2: left + pw, y1: y(t), y2: y(t), stroke: '#9a9a9a', 'stroke-dasharray': '2 3' }));
        chart.append(svg('text', { x: left - 6, y: y(t) + 4, 'text-anchor': 'end', 'font-size': 12, fill: '#1a1a1a' }, String(t)));
      }
      chart.append(svg('line', { x1: left, x2: left + pw, y1: top + ph, y2: top + ph, stroke: '#1a1a1a' }));
      chart.append(svg('line', { x1: left, x2: left, y1: top, y2: top + ph, stroke: '#1a1a1a' }));
      for (let k = 0; k <= 15; k += 3)
        chart.append(svg('text', { x: x(k), y: top + ph + 16, 'text-anchor': 'middle', 'font-size': 12, fill: '#1a1a1a' }, String(k)));
      chart.append(svg('text', { x: left + pw / 2, y: H - 6, 'text-anchor': 'middle', 'font-size': 12, fill: '#1a1a1a' }, spec.axis));
      chart.append(svg('line', { class: 'schwelle', x1: left, x2: left + pw, y1: 0, y2: 0, stroke: '#0b4f9c',
        'stroke-width': 2, 'stroke-dasharray': '8 5' }));
      chart.append(svg('path', { class: 'linie', d: '', fill: 'none', stroke: '#1b6b2a', 'stroke-width': 2 }));
      for (let k = 0; k <= 15; ++k) {
        chart.append(svg('circle', { class: 'punkt', cx: x(k), cy: 0, r: 4.5, 'stroke-width': 2 }));
        const cx = x(k), cy = top + ph;
        chart.append(svg('path', { class: 'kreuz', d: `M${cx - 4} ${cy - 4}L${cx + 4} ${cy + 4}M${cx - 4} ${cy + 4}L${cx + 4} ${cy - 4}`,
          stroke: '#a11d1d', 'stroke-width': 2 }));
      }
      holder.replaceChildren(chart);
    }
    if (!chart.parts) {
      chart.parts = { line: chart.querySelector('.schwelle'), path: chart.querySelector('.linie'),
        dots: chart.querySelectorAll('.punkt'), crosses: chart.querySelectorAll('.kreuz') };
    }
    const line = chart.parts.line;
    setAttribute(line, 'visibility', threshold === null ? 'hidden' : 'visible');
    if (threshold !== null) {
      setAttribute(line, 'y1', y(threshold));
      setAttribute(line, 'y2', y(threshold));
    }
    let path = '';
    if (rows) {
      rows.forEach((r, k) => {
        if (r.gesamtpunkte === null)
          return;
        const joined = k > 0 && rows[k - 1].gesamtpunkte !== null;
        path += `${joined ? 'L' : 'M'}${x(k).toFixed(1)} ${y(r.gesamtpunkte).toFixed(1)} `;
      });
    }
    setAttribute(chart.parts.path, 'd', path);
    const { dots, crosses } = chart.parts;
    for (let k = 0; k <= 15; ++k) {
      const r = rows ? rows[k] : null;
      const dot = r && r.gesamtpunkte !== null;
      setAttribute(dots[k], 'visibility', dot ? 'visible' : 'hidden');
      setAttribute(crosses[k], 'visibility', r && !dot ? 'visible' : 'hidden');
      if (dot) {
        setAttribute(dots[k], 'cy', y(r.gesamtpunkte).toFixed(1));
        setAttribute(dots[k], 'stroke', r.bestanden ? '#1b6b2a' : '#a11d1d');
        setAttribute(dots[k], 'fill', r.erreicht ? '#1b6b2a' : '#ffffff');
      }
    }

    const key = (drawing, text) => {
      const icon = svg('svg', { viewBox: '0 0 24 12', 'aria-hidden': 'true' });
      for (const d of drawing)
        icon.append(d);
      return element('span', {}, icon, ' ' + text);
    };
    // The legend's symbols are the chart's: "nicht bestanden" without a total
    // is a red ×, a total that does not pass a red circle (its entry shown
    // only while the chart draws one; built once with the others).
    const failedTotal = !!rows && rows.some((r) => r.gesamtpunkte !== null && !r.bestanden);
    replaceIfChanged(legend, JSON.stringify([spec.reached, spec.passed, spec.failed, threshold, spec.thresholdText]), () => {
      const items = [
        key([svg('line', { x1: 0, x2: 24, y1: 6, y2: 6, stroke: '#1b6b2a', 'stroke-width': 2 }),
          svg('circle', { cx: 12, cy: 6, r: 4, stroke: '#1b6b2a', 'stroke-width': 2, fill: '#1b6b2a' })], spec.reached),
        key([svg('circle', { cx: 12, cy: 6, r: 4, stroke: '#1b6b2a', 'stroke-width': 2, fill: '#ffffff' })], spec.passed),
        key([svg('path', { d: 'M8 2L16 10M8 10L16 2', stroke: '#a11d1d', 'stroke-width': 2 })], spec.failed),
        key([svg('circle', { cx: 12, cy: 6, r: 4, stroke: '#a11d1d', 'stroke-width': 2, fill: '#ffffff' })],
          'Gesamtpunkte, ' + spec.failed),
      ];
      items[3].classList.add('mit-gesamtpunkten');
      if (threshold !== null) {
        items.push(key([svg('line', { x1: 0, x2: 24, y1: 6, y2: 6, stroke: '#0b4f9c', 'stroke-width': 2, 'stroke-dasharray': '6 3' })],
          `${spec.thresholdText}: ${threshold} Punkte`));
      }
      return items;
    });
    const withTotal = legend.querySelector('.mit-gesamtpunkten');
    if (withTotal.hidden === failedTotal)
      withTotal.hidden = !failedTotal;
  }

  // ---- the additional oral examination ----

  // The table of sixteen rows stays; only the texts that differ are set.
  function fillRows(body, cells, bold) {
    if (body.rows.length !== 16)
      body.replaceChildren(...Array.from({ length: 16 }, () => element('tr', {}, ...[0, 1, 2, 3, 4].map(() => element('td')))));
    for (let k = 0; k <= 15; ++k) {
      const tr = body.rows[k];
      tr.classList.toggle('erstes', bold === k);
      cells[k].forEach((c, i) => setText(tr.cells[i], c));
    }
  }

  // line: the line of --zusatzpruefung (or null), view: what the window's
  // panel shows beside it, chosen: the subject chosen last.
  function showExtraOral(line, view, width) {
    const select = $('zusatz-fach');
    const subjects = line && line.zusatzpruefung ? line.zusatzpruefung : [];
    const names = subjects.map((s) => s.fach);
    const chosen = select.value;
    if (JSON.stringify([...select.options].map((o) => o.value)) !== JSON.stringify(names))
      select.replaceChildren(...names.map((n) => element('option', { value: n, text: n })));
    select.value = names.includes(chosen) ? chosen : names[0] || '';
    select.disabled = names.length === 0;
    const index = names.indexOf(select.value);
    const s = index >= 0 ? subjects[index] : null;

    setText($('zusatz-ohne'), view ? view.ohne : '');
    setText($('zusatz-satz'), !view
      ? 'Noch nicht berechenbar: die Eingaben sind unvollständig oder widersprechen sich (siehe Ergebnis).'
      : s ? view.saetze[index] : view.keines || '');
    const cells = Array.from({ length: 16 }, (_, k) => {
      const r = s ? s.tabelle[k] : null;
      return r ? [String(k), String(r.EII), r.gesamtpunkte === null ? '-' : String(r.gesamtpunkte), r.note || '-',
        r.bestanden ? 'ja' : 'nein'] : [String(k), '', '', '', ''];
    });
    fillRows($('zusatz-zeilen'), cells, s ? s.besser_ab : null);
    drawPointsChart($('zusatz-diagramm'), $('zusatz-legende'), {
      rows: s ? s.tabelle.map((r, k) => ({ gesamtpunkte: r.gesamtpunkte, bestanden: r.bestanden,
        erreicht: !!view.besser[index][k] })) : null,
      threshold: s && view ? view.schwelle : null,
      thresholdText: view ? view.schwellentext : '',
      axis: 'Punkte in der zusätzlichen mündlichen Prüfung',
      label: 'Diagramm: Gesamtpunkte für 0 bis 15 Punkte in der zusätzlichen mündlichen Prüfung',
      reached: 'Gesamtpunkte, bessere Note', passed: 'bestanden, Note nicht besser', failed: 'nicht bestanden',
      width,
    });
  }

  const showTextsWith = (f) => { shown = f; };

  // A download of bytes the core made, under the given file name (the page's
  // „Speichern“ and the class part's exports alike).
  function download(bytes, name, type) {
    const url = URL.createObjectURL(new Blob([bytes], { type }));
    const a = element('a', { href: url, download: name });
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  return { captionLines, showPanel, showBlockTwo, markDoubled, drawPointsChart, showExtraOral, fillRows, fillList, showTextsWith,
    element, download };
})();
