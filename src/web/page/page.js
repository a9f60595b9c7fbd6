// SPDX-License-Identifier: GPL-3.0-or-later
// The page of Zensoria: it holds one document of today's rules as a plain
// object in the format of the data file and asks Zensoria's core (the
// WebAssembly module) for every figure, reason and text it shows.
'use strict';

(() => {
  const STORE_KEY = 'zensoria.dokument';
  const SEMESTERS = ['11/2', '12/1', '12/2', '13'];
  // The kinds' captions, the planner's targets and groups: the core's (labels()).
  let KINDS = [];
  let TARGETS = [];
  let GROUPS = [];
  let labels = null;
  const RULE_TITLES = { mss2014: 'Abitur bis 2026', mss2027: 'Abitur ab 2027' };

  const $ = (id) => document.getElementById(id);
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();

  let core = null;
  // The document as the data file holds it, the name of its file, and the
  // document as last opened, saved or begun (to ask before replacing edits).
  let doc = null;
  let fileName = '';
  let savedText = '';
  let result = null;
  let explanation = null;
  // The core's one answer for everything shown (view()).
  let view = null;
  let whyRow = -1;
  // Points fields being typed in: the value the document held when the
  // typing began, so that a refused text leaves the document as it was.
  const editStart = new WeakMap();

  // ---- the document ----

  const docText = () => JSON.stringify(doc);
  const docBytes = () => encoder.encode(docText());
  const rulesOf = (d) => (d && d.format === 'zensoria-mss2027' ? 'mss2027' : 'mss2014');
  const currentFileName = () => fileName || (doc.name && doc.name.trim() ? doc.name.trim() : 'Unbenannt') + '.json';

  function fromBytes(bytes) {
    return JSON.parse(decoder.decode(bytes));
  }

  function asArray(value) {
    if (value instanceof Uint8Array)
      return value;
    return new Uint8Array(value);
  }

  function parseAnswer(answer) {
    return typeof answer === 'string' ? JSON.parse(answer) : answer;
  }

  function store() {
    try {
      localStorage.setItem(STORE_KEY, JSON.stringify({ dokument: doc, datei: fileName, gespeichert: savedText }));
    } catch (e) {
      // A browser that keeps nothing (private mode, full storage) still computes.
    }
  }

  function restore() {
    try {
      const kept = JSON.parse(localStorage.getItem(STORE_KEY) || 'null');
      if (kept && kept.dokument && typeof kept.dokument === 'object') {
        doc = kept.dokument;
        fileName = typeof kept.datei === 'string' ? kept.datei : '';
        savedText = typeof kept.gespeichert === 'string' ? kept.gespeichert : '';
        return true;
      }
    } catch (e) {
      // An unreadable entry is as good as none.
    }
    return false;
  }

  function unsaved() {
    return doc && doc.faecher && doc.faecher.length > 0 && docText() !== savedText;
  }

  function replaceDocument(newDoc, name) {
    doc = newDoc;
    fileName = name;
    savedText = docText();
    whyRow = -1;
    renderAll();
  }

  function newDocument(rules) {
    replaceDocument(fromBytes(asArray(core.newDocument(rules))), '');
  }

  function subjectNameTaken(name, except) {
    return doc.faecher.some((s, i) => i !== except && s.name === name);
  }

  // What is drawn changes only where a text or a list of texts changed, so
  // that a change lays out and paints no more of the page than it must.
  function setText(e, text) {
    if (e.textContent !== text)
      e.textContent = text;
  }

  function setAttribute(e, name, value) {
    if (e.getAttribute(name) !== value)
      e.setAttribute(name, value);
  }

  // ---- messages ----

  function say(text) {
    $('meldung').textContent = text;
  }

  // ---- building the controls ----

  function element(tag, attributes, ...children) {
    const e = document.createElement(tag);
    for (const [k, v] of Object.entries(attributes || {})) {
      if (k === 'class')
        e.className = v;
      else if (k === 'text')
        e.textContent = v;
      else if (v !== null && v !== undefined && v !== false)
        e.setAttribute(k, v === true ? '' : v);
    }
    for (const c of children)
      e.append(c);
    return e;
  }

  // A points field with its mark and the place for the reason of a refused entry.
  function pointsField(id, label, read, write) {
    const input = element('input', { type: 'text', id, inputmode: 'numeric', autocomplete: 'off',
      'aria-label': label, 'aria-describedby': id + '-grund' });
    const mark = element('span', { class: 'haken-mark', 'aria-hidden': 'true' });
    const reason = element('span', { class: 'grund', id: id + '-grund', role: 'alert' });
    const wrap = element('span', { class: 'punkte' }, input, mark, reason);
    input.value = read() === null || read() === undefined ? '' : String(read());
    input.dataset.label = label;
    input.addEventListener('focus', () => editStart.set(input, read()));
    input.addEventListener('input', () => {
      if (!editStart.has(input))
        editStart.set(input, read());
      const answer = parseAnswer(core.pointsEntry(input.value));
      if (answer && typeof answer.grund === 'string') {
        reason.textContent = 'Nicht übernommen: ' + answer.grund + '.';
        input.setAttribute('aria-invalid', 'true');
        const before = editStart.get(input);
        if (read() !== before) {
          write(before === undefined ? null : before);
          changed();
        }
        return;
      }
      setText(reason, '');
      input.removeAttribute('aria-invalid');
      const value = answer && answer.wert !== undefined ? answer.wert : null;
      if (read() !== value) {
        write(value);
        changed();
      }
    });
    input.addEventListener('blur', () => {
      editStart.delete(input);
      if (input.getAttribute('aria-invalid') === 'true') {
        const v = read();
        input.value = v === null || v === undefined ? '' : String(v);
        input.removeAttribute('aria-invalid');
      }
    });
    return wrap;
  }

  function examOf(s) {
    return s.pruefung || { schriftlich: null, muendlich: null };
  }

  function setExam(s, key, value) {
    const exam = Object.assign({ schriftlich: null, muendlich: null }, s.pruefung || {});
    exam[key] = value;
    s.pruefung = exam.schriftlich === null && exam.muendlich === null ? null : exam;
  }

  function renameSubject(row, name) {
    const s = doc.faecher[row];
    if (doc.facharbeit && doc.facharbeit.fach === s.name)
      doc.facharbeit.fach = name;
    if (doc.bll && doc.bll.fach === s.name)
      doc.bll.fach = name;
    s.name = name;
  }

  function subjectRow(s, row) {
    const tr = element('tr', { 'data-zeile': String(row) });
    const label = (what) => `${s.name || 'Fach ' + (row + 1)}, ${what}`;

    const name = element('input', { type: 'text', class: 'fach', id: `fach-${row}`, value: s.name,
      'aria-label': `Fach in Zeile ${row + 1}` });
    name.addEventListener('input', () => {
      renameSubject(row, name.value.trim());
      relabelRow(tr, row);
      changed();
    });
    tr.append(element('td', {}, name));

    const kind = element('select', { id: `art-${row}`, 'aria-label': label('Art') });
    for (const [key, caption] of KINDS)
      kind.append(element('option', { value: key, text: caption }));
    kind.value = s.art;
    kind.addEventListener('change', () => {
      doc.faecher[row].art = kind.value;
      changed();
    });
    tr.append(element('td', {}, kind));

    for (const [key, what] of [['leistungsfach', 'Leistungsfach'], ['freiwillig', 'freiwillig (f)']]) {
      const box = element('input', { type: 'checkbox', id: `${key}-${row}`, 'aria-label': label(what) });
      box.checked = !!s[key];
      box.addEventListener('change', () => {
        if (box.checked)
          doc.faecher[row][key] = true;
        else
          delete doc.faecher[row][key];
        changed();
      });
      tr.append(element('td', {}, box));
    }

    SEMESTERS.forEach((semester, h) => {
      tr.append(element('td', { class: 'kurs' }, pointsField(`p-${row}-${h}`, label(semester),
        () => doc.faecher[row].halbjahre[h], (v) => { doc.faecher[row].halbjahre[h] = v; })));
    });
    for (const [key, what] of [['schriftlich', 'schriftliche Prüfung'], ['muendlich', 'mündliche Prüfung']]) {
      tr.append(element('td', {}, pointsField(`${key}-${row}`, label(what),
        () => examOf(doc.faecher[row])[key], (v) => setExam(doc.faecher[row], key, v))));
    }

    const actions = element('div', { class: 'aktionen' });
    const button = (text, what, handler) => {
      const b = element('button', { type: 'button', 'aria-label': label(what), title: what, text });
      b.addEventListener('click', handler);
      actions.append(b);
    };
    button('Warum?', 'Warum?', () => { showWhy(row); $('warum-titel').scrollIntoView({ block: 'nearest' }); });
    button('↑', 'nach oben', () => moveSubject(row, -1));
    button('↓', 'nach unten', () => moveSubject(row, +1));
    button('✕', 'entfernen', () => removeSubject(row));
    tr.append(element('td', {}, actions));
    // What each control of the row is, apart from the subject's name in front.
    const prefix = label('').length;
    tr.querySelectorAll('[aria-label]').forEach((e) => {
      if (e !== name)
        e.dataset.what = e.getAttribute('aria-label').slice(prefix);
    });
    tr.addEventListener('focusin', () => showWhy(row));
    return tr;
  }

  // A renamed subject gives its new name to the labels of its row.
  function relabelRow(tr, row) {
    const s = doc.faecher[row];
    const name = s.name || 'Fach ' + (row + 1);
    tr.querySelectorAll('[data-what]').forEach((e) => {
      e.setAttribute('aria-label', `${name}, ${e.dataset.what}`);
      if (e.dataset.label !== undefined)
        e.dataset.label = `${name}, ${e.dataset.what}`;
    });
  }

  function renderTable() {
    markCells = null;
    const body = $('zeilen');
    body.replaceChildren(...doc.faecher.map(subjectRow));
  }

  // The Facharbeit's choices: "keine" and the Leistungsfächer (and a subject
  // a file names that is none: it stays, and the result says so).
  function renderFacharbeitChoices() {
    const select = $('fa-fach');
    const lfs = doc.faecher.filter((s) => s.leistungsfach).map((s) => s.name);
    const fa = doc.facharbeit;
    if (fa && !lfs.includes(fa.fach))
      lfs.push(fa.fach);
    const names = [''].concat(lfs);
    const now = [...select.options].map((o) => o.value);
    if (names.join('\n') !== now.join('\n'))
      select.replaceChildren(...names.map((n) => element('option', { value: n, text: n || 'keine' })));
    select.value = fa ? fa.fach : '';
  }

  function renderBelow() {
    renderFacharbeitChoices();
    const fa = doc.facharbeit;
    const faPoints = $('fa-punkte');
    if (document.activeElement !== faPoints)
      faPoints.value = fa ? String(fa.punkte) : '';
    const bll = doc.bll;
    const bllFach = $('bll-fach');
    if (document.activeElement !== bllFach)
      bllFach.value = bll ? bll.fach : '';
    const bllPoints = $('bll-punkte');
    if (document.activeElement !== bllPoints)
      bllPoints.value = bll ? String(bll.punkte) : '';
    $('bll-ein').checked = bll ? bll.eingebracht !== false : true;
  }

  function renderAll() {
    $('regeln').value = rulesOf(doc);
    $('name').value = doc.name || '';
    renderTable();
    renderBelow();
    evaluate();
  }

  // ---- editing the subjects ----

  function focusRow(row, column) {
    const tr = $('zeilen').children[row];
    if (!tr)
      return;
    const target = column ? tr.querySelector(column) : tr.querySelector('input.fach');
    if (target)
      target.focus();
  }

  function addSubject() {
    let name = 'Neues Fach';
    for (let n = 2; subjectNameTaken(name, -1); ++n)
      name = 'Neues Fach ' + n;
    const row = whyRow >= 0 && whyRow < doc.faecher.length ? whyRow + 1 : doc.faecher.length;
    doc.faecher.splice(row, 0, { name, art: 'sonstiges', halbjahre: [null, null, null, null], pruefung: null });
    renderTable();
    changed();
    const input = $(`fach-${row}`);
    input.focus();
    input.select();
  }

  function removeSubject(row) {
    doc.faecher.splice(row, 1);
    whyRow = Math.min(whyRow, doc.faecher.length - 1);
    renderTable();
    changed();
    if (doc.faecher.length > 0)
      focusRow(Math.min(row, doc.faecher.length - 1), 'button[title="entfernen"]');
    else
      $('hinzufuegen').focus();
  }

  function moveSubject(row, step) {
    const to = row + step;
    if (to < 0 || to >= doc.faecher.length)
      return;
    const [s] = doc.faecher.splice(row, 1);
    doc.faecher.splice(to, 0, s);
    whyRow = to;
    renderTable();
    changed();
    focusRow(to, step < 0 ? 'button[title="nach oben"]' : 'button[title="nach unten"]');
  }

  function takeBelow() {
    const fach = $('fa-fach').value;
    const faPoints = parseAnswer(core.pointsEntry($('fa-punkte').value));
    const old = doc.facharbeit;
    if (fach) {
      const punkte = faPoints && typeof faPoints.wert === 'number' ? faPoints.wert : old ? old.punkte : 0;
      doc.facharbeit = { fach, punkte };
    } else {
      doc.facharbeit = null;
    }
    const bllFach = $('bll-fach').value.trim();
    if (bllFach) {
      const p = parseAnswer(core.pointsEntry($('bll-punkte').value));
      const punkte = p && typeof p.wert === 'number' ? p.wert : doc.bll ? doc.bll.punkte : 0;
      doc.bll = { fach: bllFach, punkte, eingebracht: $('bll-ein').checked };
    } else {
      doc.bll = null;
    }
  }

  // ---- the answers of the core ----

  function changed() {
    store();
    evaluate();
  }

  // The planner is planned and drawn while it is in view (or nearly, see
  // wire()); a change typed while it is out of sight asks the core for no
  // plan, and the planner is brought up to date when it comes into view.
  // Its own controls always plan: they are in view when used.
  let plannerInView = true;
  let plannerStale = false;

  function evaluate(withPlan) {
    const planned = withPlan === true || plannerInView;
    const bytes = docBytes();
    const open = planned ? openGroups() : [];
    view = JSON.parse(core.view(bytes, currentFileName(), $('ziel').value, open.join(','), extraOralShown()));
    result = view.ergebnis;
    explanation = view.erklaerung;
    setText($('hinweis'), explanation.hinweis || '');
    renderFacharbeitChoices();
    showResult();
    showMarks();
    showWhy(whyRow);
    plannerStale = !planned;
    if (planned)
      plan();
    showExtraOral();
  }

  const usable = () => result && !result.fehler && result.block1;

  function showResult() {
    ZensoriaResults.showPanel(view.anzeige);
    ZensoriaResults.showBlockTwo(view.pruefungen);
  }

  // The points fields of the semesters with their marks, looked up once per
  // table drawn (renderTable empties it; rows drawn anew elsewhere are found
  // again).
  let markCells = null;

  function semesterCells() {
    const stale = !markCells || markCells.length !== doc.faecher.length
      || markCells.some((cells) => cells.some((c) => c && !c.input.isConnected));
    if (stale) {
      markCells = doc.faecher.map((s, row) => SEMESTERS.map((semester, h) => {
        const input = $(`p-${row}-${h}`);
        return input ? { input, wrap: input.parentElement, mark: input.parentElement.querySelector('.haken-mark') } : null;
      }));
    }
    return markCells;
  }

  function showMarks() {
    const rows = usable() && result.block1.faecher ? result.block1.faecher : [];
    semesterCells().forEach((cells, row) => {
      const counted = rows[row] ? rows[row].eingebracht : [false, false, false, false];
      cells.forEach((cell, h) => {
        if (!cell)
          return;
        const inside = !!counted[h];
        if (cell.wrap.classList.contains('ein') !== inside)
          cell.wrap.classList.toggle('ein', inside);
        setText(cell.mark, inside ? '✓' : '');
        setAttribute(cell.input, 'aria-label', cell.input.dataset.label + (inside ? ', eingebracht' : ''));
      });
    });
    ZensoriaResults.markDoubled(rows);
    const fa = usable() && result.block1.facharbeit;
    const faWrap = $('fa-punkte').parentElement;
    faWrap.classList.toggle('ein', !!(fa && fa.eingebracht));
    setText(faWrap.querySelector('.haken-mark'), fa && fa.eingebracht ? '✓' : '');
  }

  function showWhy(row) {
    const box = $('warum');
    // The mark of the chosen row moves only when another row is chosen: a
    // row's style worked out again lays the table out again.
    const chosen = row >= 0 ? $('zeilen').children[row] : null;
    document.querySelectorAll('#zeilen tr.gewaehlt').forEach((tr) => {
      if (tr !== chosen)
        tr.classList.remove('gewaehlt');
    });
    if (row < 0 || row >= doc.faecher.length) {
      whyRow = -1;
      delete box.dataset.stand;
      setText(box, 'Eine Zeile der Tabelle wählen: hier steht dann, warum ihre Kurse zählen oder nicht.');
      return;
    }
    whyRow = row;
    if (chosen && !chosen.classList.contains('gewaehlt'))
      chosen.classList.add('gewaehlt');
    let texts = explanation && explanation.warum ? explanation.warum[row] : [];
    if (typeof texts === 'string')
      texts = texts.split('\n');
    // The name and the list stay; a changed entry changes the texts that differ.
    if (box.dataset.stand === undefined) {
      box.dataset.stand = '';
      box.replaceChildren(element('strong'), element('ul'));
    }
    setText(box.firstElementChild, doc.faecher[row].name);
    ZensoriaResults.fillList(box.lastElementChild, texts || []);
  }

  // ---- "Was brauche ich noch?" ----

  function openGroups() {
    return GROUPS.filter(([key]) => $('offen-' + key).checked).map(([key]) => key);
  }

  function plan() {
    const target = $('ziel').value;
    const open = openGroups();
    const sentence = $('satz');
    let answer = null;
    let words = null;
    if (!usable()) {
      setText(sentence, 'Noch nicht planbar: die Eingaben sind unvollständig oder widersprechen sich (siehe Ergebnis).');
    } else if (open.length === 0) {
      setText(sentence, 'Bitte wählen Sie aus, welche Felder noch offen sind.');
    } else {
      answer = view.planfehler ? { fehler: [view.planfehler] } : view.plan;
      if (!answer.tabelle) {
        const errors = answer.fehler || [];
        setText(sentence, errors.join(' '));
        answer = null;
      } else {
        words = view.planansicht;
        setText(sentence, words && words.satz ? words.satz : words && words.fehler ? [].concat(words.fehler).join(' ') : '');
      }
    }
    showPlanTable(answer, words);
    drawChart(answer, words, target);
  }

  // The sixteen rows stay; only texts that differ are set, so that a change
  // redraws no more of the table than it must.
  function showPlanTable(answer, words) {
    const body = $('plan-zeilen');
    if (body.rows.length !== 16)
      body.replaceChildren(...Array.from({ length: 16 }, () => element('tr', {}, ...[0, 1, 2, 3, 4].map(() => element('td')))));
    for (let k = 0; k <= 15; ++k) {
      const r = answer ? answer.tabelle[k] : null;
      const reached = words && words.erreicht ? !!words.erreicht[k] : false;
      const cells = r ? [String(k), r.gesamtpunkte === null ? '-' : String(r.gesamtpunkte), r.note || '-',
        r.bestanden ? 'ja' : 'nein', reached ? 'erreicht' : ''] : [String(k), '', '', '', ''];
      const tr = body.rows[k];
      tr.classList.toggle('erstes', !!answer && answer.mindestens === k);
      cells.forEach((c, i) => {
        if (tr.cells[i].textContent !== c)
          tr.cells[i].textContent = c;
      });
    }
  }

  let lastPlan = null;
  // The chart's width, kept by a ResizeObserver: asking the layout for it
  // while drawing would lay out the whole page on every change.
  let chartWidth = 0;

  // The totals of the table over 0..15 points, the target's threshold dashed.
  function drawChart(answer, words, target) {
    lastPlan = [answer, words, target];
    ZensoriaResults.drawPointsChart($('diagramm'), $('legende'), {
      rows: answer ? answer.tabelle.map((r, k) => ({ gesamtpunkte: r.gesamtpunkte, bestanden: r.bestanden,
        erreicht: words && words.erreicht ? !!words.erreicht[k] : false })) : null,
      threshold: words && typeof words.schwelle === 'number' ? words.schwelle : null,
      thresholdText: target,
      axis: 'Punkte in jedem offenen Feld',
      label: 'Diagramm: Gesamtpunkte für 0 bis 15 Punkte in jedem offenen Feld',
      reached: 'Gesamtpunkte, Ziel erreicht', passed: 'bestanden, Ziel nicht erreicht', failed: 'nicht bestanden',
      width: chartWidth,
    });
  }

  // ---- the additional oral examination ----

  const extraOralShown = () => $('zusatz-auf').open;

  function showExtraOral() {
    if (extraOralShown())
      ZensoriaResults.showExtraOral(view.zusatz, view.zusatzansicht, chartWidth);
  }

  // ---- files ----

  function download(bytes, name, type) {
    const url = URL.createObjectURL(new Blob([bytes], { type }));
    const a = element('a', { href: url, download: name });
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  function baseName() {
    const n = fileName ? fileName.replace(/\.[^.]*$/, '') : (doc.name || '').trim();
    return n || 'Unbenannt';
  }

  function mayDiscard() {
    if (!unsaved())
      return true;
    const name = fileName ? `„${fileName}“` : 'Das neue Dokument';
    return window.confirm(`${name} wurde geändert. Die Änderungen gehen verloren, wenn es jetzt ersetzt wird. Trotzdem fortfahren?`);
  }

  function save() {
    const answer = parseAnswer(core.save(docBytes()));
    if (answer.fehler) {
      say('So kann das Dokument nicht gespeichert werden: ' + [].concat(answer.fehler).join(' '));
      return;
    }
    const name = baseName() + '.json';
    download(asArray(answer.bytes), name, 'application/json');
    fileName = name;
    savedText = docText();
    store();
    say(`Gespeichert als „${name}“.`);
  }

  async function openFile(file) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    const answer = parseAnswer(core.normalize(bytes));
    if (answer.fehler) {
      say(`Die Datei „${file.name}“ kann nicht geladen werden: ` + [].concat(answer.fehler).join(' '));
      return;
    }
    replaceDocument(fromBytes(asArray(answer.bytes)), file.name);
    store();
    say(`„${file.name}“ geöffnet.`);
  }

  function changeRules(rules) {
    if (rules === rulesOf(doc))
      return;
    if (doc.faecher.length > 0) {
      const ok = window.confirm(`Die Regeln wechseln zu „${RULE_TITLES[rules]}“?\n\nAlle Eingaben bleiben, wie sie sind; nur die Regeln `
        + 'ändern sich. Das Ergebnis kann sich dabei ändern (Facharbeit, Sport, 35 Kurse oder 36 Ergebnisse).');
      if (!ok) {
        $('regeln').value = rulesOf(doc);
        return;
      }
    }
    const answer = parseAnswer(core.convert(docBytes(), rules));
    if (answer.bytes) {
      doc = fromBytes(asArray(answer.bytes));
    } else {
      // Entries that cannot be loaded yet (no name, no subject) keep every
      // entry as they are and take the other rules' format.
      doc.format = fromBytes(asArray(core.newDocument(rules))).format;
    }
    renderAll();
    store();
  }

  // ---- wiring ----

  function wire() {
    const target = $('ziel');
    target.replaceChildren(...TARGETS.map((t) => element('option', { value: t, text: t })));
    target.addEventListener('change', () => evaluate(true));
    $('gruppen').replaceChildren(...GROUPS.map(([key, caption]) => {
      const box = element('input', { type: 'checkbox', id: 'offen-' + key });
      box.checked = key === '13' || key === 'pruefungen';
      box.addEventListener('change', () => evaluate(true));
      return element('label', { class: 'haken' }, box, caption);
    }));

    $('name').addEventListener('input', () => {
      doc.name = $('name').value;
      changed();
    });
    $('regeln').addEventListener('change', () => changeRules($('regeln').value));
    $('zusatz-auf').addEventListener('toggle', evaluate);
    $('zusatz-fach').addEventListener('change', showExtraOral);
    $('hinzufuegen').addEventListener('click', addSubject);

    const fa = $('fa-punkte').parentElement;
    fa.replaceWith(pointsField('fa-punkte', 'Punkte der Facharbeit',
      () => (doc.facharbeit ? doc.facharbeit.punkte : null),
      (v) => { if (doc.facharbeit) doc.facharbeit.punkte = v === null ? 0 : v; }));
    const bll = $('bll-punkte').parentElement;
    bll.replaceWith(pointsField('bll-punkte', 'Punkte der besonderen Lernleistung',
      () => (doc.bll ? doc.bll.punkte : null),
      (v) => { if (doc.bll) doc.bll.punkte = v === null ? 0 : v; }));
    $('fa-punkte').placeholder = 'Punkte';
    $('bll-punkte').placeholder = 'Punkte';
    $('fa-fach').addEventListener('change', () => { takeBelow(); changed(); });
    $('bll-fach').addEventListener('input', () => { takeBelow(); changed(); });
    $('bll-ein').addEventListener('change', () => { takeBelow(); changed(); });

    $('neu').addEventListener('click', () => {
      if (mayDiscard()) {
        newDocument($('regeln').value);
        store();
      }
    });
    $('oeffnen').addEventListener('click', () => {
      if (mayDiscard())
        $('datei').click();
    });
    $('datei').addEventListener('change', () => {
      const file = $('datei').files[0];
      $('datei').value = '';
      if (file)
        openFile(file).catch((e) => say(`Die Datei „${file.name}“ kann nicht geladen werden: ${e.message}`));
    });
    $('speichern').addEventListener('click', save);
    $('bericht').addEventListener('click', () => {
      const report = core.report(docBytes());
      if (report === null || report === undefined) {
        say('Noch kein Bericht: das Dokument ist noch nicht auswertbar (siehe Ergebnis).');
        return;
      }
      download(asArray(report), baseName() + '.html', 'text/html');
      say(`Bericht gespeichert als „${baseName()}.html“.`);
    });
    $('drucken').addEventListener('click', () => window.print());
    $('loeschen').addEventListener('click', () => {
      if (!window.confirm('Alles löschen? Das Dokument wird aus diesem Browser entfernt; gespeicherte Dateien bleiben.'))
        return;
      try {
        localStorage.removeItem(STORE_KEY);
      } catch (e) {
        // Nothing was kept.
      }
      newDocument(rulesOf(doc));
      say('Alle Eingaben sind gelöscht.');
    });
    document.addEventListener('keydown', (e) => {
      const row = rowOf(document.activeElement);
      if (e.key === 'Insert' && !e.ctrlKey && !e.altKey) {
        e.preventDefault();
        addSubject();
      } else if (row >= 0 && e.altKey && (e.key === 'ArrowUp' || e.key === 'ArrowDown')) {
        e.preventDefault();
        moveSubject(row, e.key === 'ArrowUp' ? -1 : 1);
      } else if (row >= 0 && e.ctrlKey && e.key === 'Delete') {
        e.preventDefault();
        removeSubject(row);
      }
    });
    // One pupil of the class part (class.js), opened here as a file would be.
    document.addEventListener('zensoria:oeffnen', (e) => {
      if (!mayDiscard())
        return;
      const { bytes, name } = e.detail;
      openFile(new File([bytes], name))
        .then(() => $('name').focus())
        .catch((error) => say(`Die Datei „${name}“ kann nicht geladen werden: ${error.message}`));
    });
    window.addEventListener('beforeunload', store);
    new ResizeObserver((entries) => {
      const width = Math.round(entries[entries.length - 1].contentRect.width);
      if (width !== chartWidth) {
        chartWidth = width;
        if (lastPlan)
          drawChart(...lastPlan);
        if (view)
          showExtraOral();
      }
    }).observe($('diagramm'));
    // A quarter of a screen ahead, so that scrolling finds the planner drawn.
    new IntersectionObserver((entries) => {
      plannerInView = entries[entries.length - 1].isIntersecting;
      if (plannerInView && plannerStale && view)
        evaluate(true);
    }, { rootMargin: '25% 0px' }).observe(document.querySelector('.planer'));
  }

  function rowOf(e) {
    const tr = e && e.closest ? e.closest('#zeilen tr') : null;
    return tr ? Number(tr.dataset.zeile) : -1;
  }

  async function start() {
    core = await ZensoriaCore();
    labels = JSON.parse(core.labels());
    ({ arten: KINDS, ziele: TARGETS, gruppen: GROUPS } = labels);
    ZensoriaResults.captionLines(labels.zeilen);
    $('version').textContent = 'Zensoria ' + core.version();
    if (!restore()) {
      doc = fromBytes(asArray(core.newDocument('mss2014')));
      savedText = docText();
    }
    wire();
    renderAll();
    document.documentElement.dataset.bereit = '1';
    // When the first result is on the screen (the frame after it was drawn).
    requestAnimationFrame(() => setTimeout(() => performance.mark('zensoria-ergebnis'), 0));
  }

  start().catch((e) => {
    say('Zensoria kann in diesem Browser nicht starten: ' + (e && e.message ? e.message : String(e)));
  });
})();
