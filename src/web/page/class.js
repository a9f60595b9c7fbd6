// SPDX-License-Identifier: GPL-3.0-or-later
// The page's part „Klasse“ for the MSS-Leitung: several documents chosen at
// once, or one Kursliste, evaluated by Zensoria's core (the WebAssembly
// module) as `zensoria-auswertung --csv` and `--uebersicht` evaluate them.
// The table, the overview and both downloads are the core's; this script only
// shows them, sorts the table for the reader and opens one pupil in the
// pupil's view above (the event „zensoria:oeffnen“ of page.js).
'use strict';

(() => {
  const RULE_TITLES = { mss2014: 'Abitur bis 2026', mss2027: 'Abitur ab 2027' };
  const COLUMNS = [
    { key: 'name', title: 'Name', text: true },
    { key: 'datei', title: 'Datei', text: true },
    { key: 'regelwerk', title: 'Regeln', text: true },
    { key: 'blockI', title: 'Block I' },
    { key: 'blockII', title: 'Block II' },
    { key: 'gesamt', title: 'Gesamt' },
    { key: 'note', title: 'Note', text: true },
    { key: 'bestanden', title: 'Bestanden', text: true },
    { key: 'gruende', title: 'Gründe', text: true },
  ];
  const collator = new Intl.Collator('de-DE', { numeric: true, sensitivity: 'accent' });
  const $ = (id) => document.getElementById(id);
  const { download } = ZensoriaResults;

  let corePromise = null;
  // The class shown: the core's answer, the documents by file name (to open
  // one pupil), the table's order.
  let view = null;
  let documents = new Map();
  let order = { key: null, descending: false };

  const core = () => (corePromise = corePromise || ZensoriaCore());

  function element(tag, attributes, ...children) {
    const e = document.createElement(tag);
    for (const [k, v] of Object.entries(attributes || {})) {
      if (v === null || v === undefined || v === false)
        continue;
      if (k === 'class')
        e.className = v;
      else if (k === 'text')
        e.textContent = v;
      else
        e.setAttribute(k, v === true ? '' : v);
    }
    for (const c of children)
      e.append(c);
    return e;
  }

  function say(text) {
    $('klasse-meldung').textContent = text;
  }


  // ---- what a cell shows and how it sorts ----

  const verdict = (row) => (row.bestanden === null ? 'nicht auswertbar' : row.bestanden ? 'ja' : 'nein');

  function cellText(row, key) {
    switch (key) {
    case 'regelwerk': return RULE_TITLES[row.regelwerk] || row.regelwerk;
    case 'bestanden': return verdict(row);
    case 'gruende': return row.gruende.join(' | ');
    case 'blockI': case 'blockII': case 'gesamt': return row[key] === null ? '' : String(row[key]);
    default: return row[key];
    }
  }

  // Numbers by value, an empty cell last in either direction; texts as
  // German readers order them; equal cells keep the file-name order.
  function sortedRows() {
    const rows = view.zeilen.map((row, index) => ({ row, index }));
    const column = COLUMNS.find((c) => c.key === order.key);
    if (!column)
      return rows;
    const sign = order.descending ? -1 : 1;
    rows.sort((a, b) => {
      if (column.text) {
        const c = collator.compare(cellText(a.row, column.key), cellText(b.row, column.key));
        return c !== 0 ? sign * c : a.index - b.index;
      }
      const x = a.row[column.key], y = b.row[column.key];
      if (x === null || y === null)
        return x === y ? a.index - b.index : x === null ? 1 : -1;
      return x !== y ? sign * (x - y) : a.index - b.index;
    });
    return rows;
  }

  // ---- the table ----

  function renderHead() {
    const tr = element('tr');
    for (const column of COLUMNS) {
      const sorted = order.key === column.key;
      const button = element('button', { type: 'button', class: 'sortieren', text: column.title });
      button.append(element('span', { class: 'richtung', 'aria-hidden': 'true',
        text: sorted ? (order.descending ? ' ▼' : ' ▲') : '' }));
      button.addEventListener('click', () => {
        order = { key: column.key, descending: sorted && !order.descending };
        renderHead();
        renderBody();
        $('klasse-kopf').querySelector(`[data-spalte="${column.key}"] button`).focus();
      });
      tr.append(element('th', { scope: 'col', 'data-spalte': column.key,
        'aria-sort': sorted ? (order.descending ? 'descending' : 'ascending') : null }, button));
    }
    $('klasse-kopf').replaceChildren(tr);
  }

  function renderBody() {
    const rows = sortedRows().map(({ row }) => {
      const tr = element('tr', { class: row.bestanden === false ? 'nicht-bestanden' : row.bestanden === null ? 'nicht-ausgewertet' : null });
      for (const column of COLUMNS) {
        const text = cellText(row, column.key);
        if (column.key === 'name') {
          // A pupil of a Kursliste who became no document has nothing to open.
          const shown = text || row.datei;
          const cell = element('th', { scope: 'row' });
          if (documents.has(row.datei)) {
            const open = element('button', { type: 'button', class: 'oeffnen', text: shown,
              'aria-label': `${shown} in der Schüleransicht öffnen` });
            open.addEventListener('click', () => openPupil(row.datei));
            cell.append(open);
          } else {
            cell.textContent = shown;
          }
          tr.append(cell);
        } else {
          tr.append(element('td', { class: column.text ? null : 'zahl', text }));
        }
      }
      return tr;
    });
    $('klasse-zeilen').replaceChildren(...rows);
  }

  function openPupil(datei) {
    const bytes = documents.get(datei);
    if (!bytes)
      return;
    document.dispatchEvent(new CustomEvent('zensoria:oeffnen', { detail: { bytes, name: datei } }));
  }

  // ---- the overview ----

  // The overview page's parts for each rule set (heading, counts, chart),
  // as the core wrote them; its table of pupils is the table above.
  function renderOverview() {
    const page = new DOMParser().parseFromString(new TextDecoder().decode(view.uebersicht), 'text/html');
    const parts = [];
    for (const section of page.querySelectorAll('body > section:not(.skipped)')) {
      const heading = section.querySelector('h2');
      const own = element('section', { class: 'klasse-teil' });
      own.append(element('h3', { text: heading ? heading.textContent : '' }));
      for (const part of section.querySelectorAll('table.counts, figure.chart')) {
        const shown = document.importNode(part, true);
        // On a phone the chart keeps its size and scrolls inside its figure.
        if (shown.matches('figure'))
          shown.tabIndex = 0;
        own.append(shown);
      }
      parts.push(own);
    }
    $('klasse-statistik').replaceChildren(...parts);
  }

  function renderSkipped(extra) {
    const items = view.uebersprungen.map((f) => element('li', { text: `${f.datei}: ${f.grund}` }));
    const box = $('klasse-uebersprungen');
    box.replaceChildren();
    if (items.length > 0)
      box.append(element('h3', { text: 'Nicht ausgewertet' }), element('ul', {}, ...items));
    if (extra)
      box.append(extra);
  }

  function render(answer, docs, extra) {
    view = answer;
    documents = docs;
    order = { key: null, descending: false };
    renderHead();
    renderBody();
    renderOverview();
    renderSkipped(extra);
    const shown = view.zeilen.length > 0;
    $('klasse-tabelle-bereich').hidden = !shown;
    $('klasse-csv').hidden = !shown;
    $('klasse-uebersicht').hidden = !shown && view.uebersprungen.length === 0;
    $('klasse-caption').textContent = `Klassentabelle: ${view.zeilen.length} `
      + (view.zeilen.length === 1 ? 'Dokument' : 'Dokumente') + ', nach Spalten sortierbar';
    document.documentElement.dataset.klasse = String(Number(document.documentElement.dataset.klasse || 0) + 1);
    // When the class is on the screen (the frame after it was drawn).
    requestAnimationFrame(() => setTimeout(() => performance.mark('zensoria-klasse'), 0));
  }

  function summary(what) {
    const rows = view.zeilen.length;
    let text = `${what}: ${rows} ${rows === 1 ? 'Zeile' : 'Zeilen'} in der Klassentabelle.`;
    if (view.uebersprungen.length > 0)
      text += ` ${view.uebersprungen.length} nicht ausgewertet (siehe unten).`;
    return text;
  }

  // ---- choosing ----

  async function chooseDocuments(list) {
    const files = await Promise.all(Array.from(list, async (f) => ({ name: f.name, bytes: new Uint8Array(await f.arrayBuffer()) })));
    const answer = (await core()).classView(files);
    render(answer, new Map(files.map((f) => [f.name, f.bytes])), null);
    say(summary(files.length === 1 ? '1 Datei' : `${files.length} Dateien`));
  }

  async function chooseClassList(file) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    const answer = (await core()).classList(bytes);
    const docs = new Map(answer.dokumente.map((d) => [d.datei, d.bytes]));
    const log = element('details', { class: 'protokoll' },
      element('summary', { text: `Protokoll der Kursliste (${answer.kodierung || 'Kodierung unbekannt'})` }),
      element('ul', {}, ...answer.protokoll.map((line) => element('li', { text: line }))));
    render(answer, docs, answer.protokoll.length > 0 ? log : null);
    say(answer.lesbar ? summary(`Kursliste „${file.name}“`)
      : `Die Kursliste „${file.name}“ kann nicht gelesen werden: ${answer.protokoll.join(' ')}`);
  }

  function wire() {
    const failed = (name) => (e) => say(`„${name}“ kann nicht gelesen werden: ${e && e.message ? e.message : String(e)}`);
    $('klasse-dokumente').addEventListener('click', () => $('klasse-dateien').click());
    $('klasse-dateien').addEventListener('change', () => {
      performance.mark('zensoria-klasse-wahl');
      const list = Array.from($('klasse-dateien').files);
      $('klasse-dateien').value = '';
      if (list.length > 0)
        chooseDocuments(list).catch(failed(list.length === 1 ? list[0].name : 'Die Auswahl'));
    });
    $('klasse-kursliste').addEventListener('click', () => $('klasse-liste').click());
    $('klasse-liste').addEventListener('change', () => {
      performance.mark('zensoria-klasse-wahl');
      const file = $('klasse-liste').files[0];
      $('klasse-liste').value = '';
      if (file)
        chooseClassList(file).catch(failed(file.name));
    });
    $('klasse-csv').addEventListener('click', () => {
      download(view.csv, 'klasse.csv', 'text/csv');
      say('Die Klassentabelle ist als „klasse.csv“ gespeichert.');
    });
    $('klasse-uebersicht').addEventListener('click', () => {
      download(view.uebersicht, 'uebersicht.html', 'text/html');
      say('Die Klassenübersicht ist als „uebersicht.html“ gespeichert.');
    });
  }

  wire();
})();
