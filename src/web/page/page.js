// SPDX-License-Identifier: GPL-3.0-or-later
// The page of Zensoria: it holds one document of today's rules as a plain
// object in the format of the data file and asks Zensoria's core (the
// WebAssembly module) for every figure, reason and text it shows.
'use strict';

(() => {
  // The document this browser keeps, stored once, and beside it the stand
  // of the last store ("revision tab"), written after the document, so that
  // a tab sees that another one stored a newer document before it writes.
  const STORE_KEY = 'zensoria.dokument';
  const STAND_KEY = 'zensoria.stand';
  // Set: the document is kept only while the tab is open (sessionStorage).
  const KEEP_NOTHING_KEY = 'zensoria.nichts-behalten';
  const SEMESTERS = ['11/2', '12/1', '12/2', '13'];
  // The kinds' captions, the planner's targets and groups: the core's (labels()).
  let KINDS = [];
  let TARGETS = [];
  let GROUPS = [];
  let labels = null;
  const RULE_TITLES = { mss2014: 'Abitur bis 2026', mss2027: 'Abitur ab 2027' };

  const $ = (id) => document.getElementById(id);
  // Elements are made as the result part makes them (texts through the
  // core's visibleText once it is there), files downloaded the same way.
  const { element, download } = ZensoriaResults;
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();

  let core = null;
  // The document as the data file holds it, the name of its file, and a
  // checksum of the document as last opened, saved or begun (to ask before
  // replacing edits).
  let doc = null;
  let fileName = '';
  let savedHash = '';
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
  // FNV-1a over the text's UTF-16 units and its length: enough to tell
  // whether the document still is the one last saved.
  function textHash(text) {
    let h = 0x811c9dc5;
    for (let i = 0; i < text.length; ++i)
      h = Math.imul(h ^ text.charCodeAt(i), 0x01000193);
    return (h >>> 0).toString(16) + ':' + text.length;
  }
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

  // ---- what this browser keeps ----

  const tabId = Date.now().toString(36) + Math.random().toString(36).slice(2, 8);
  // The stand this tab last stored or took, as STAND_KEY holds it.
  let standSeen = null;
  let revision = 0;
  // A change not stored yet (the browser refused it, or the pupil has still to
  // choose between this tab's and another tab's document).
  let dirty = false;
  let storeFailed = false;
  // Another tab's newer document while this one has changes of its own.
  let conflict = false;
  let keepNothing = false;

  function shelf() {
    return keepNothing ? window.sessionStorage : window.localStorage;
  }

  function readKept(area) {
    try {
      const kept = JSON.parse(area.getItem(STORE_KEY) || 'null');
      return kept && kept.dokument && typeof kept.dokument === 'object' ? kept : null;
    } catch (e) {
      // An unreadable entry is as good as none.
      return null;
    }
  }

  function readStand(area) {
    try {
      return area.getItem(STAND_KEY);
    } catch (e) {
      return null;
    }
  }

  const revisionOf = (stand) => (stand ? Number(stand.split(' ')[0]) || 0 : 0);

  function showStoreState() {
    const box = $('ablage');
    if (storeFailed) {
      setText(box, 'Dieser Browser behält die Eingaben gerade nicht (der Speicher ist voll oder es ist ein privates '
        + 'Fenster): beim Schließen oder Neuladen gingen sie verloren. Bitte mit „Speichern“ als Datei sichern.');
    } else {
      setText(box, '');
    }
  }

  // Stores the document unless another tab stored a newer one since this tab
  // last looked: then the pupil chooses first.
  function store(force) {
    dirty = true;
    if (conflict && !force)
      return false;
    let area;
    try {
      area = shelf();
    } catch (e) {
      area = null;
    }
    if (!area) {
      storeFailed = true;
      showStoreState();
      return false;
    }
    const now = readStand(area);
    if (!force && !keepNothing && now !== null && now !== standSeen && !now.endsWith(' ' + tabId)) {
      offerChoice();
      return false;
    }
    revision = Math.max(revision, revisionOf(now)) + 1;
    const stand = `${revision} ${tabId}`;
    try {
      area.setItem(STORE_KEY, JSON.stringify({ dokument: doc, datei: fileName, gespeichertPruefsumme: savedHash }));
      area.setItem(STAND_KEY, stand);
    } catch (e) {
      const was = storeFailed;
      storeFailed = true;
      if (!was)
        showStoreState();
      return false;
    }
    standSeen = stand;
    dirty = false;
    conflict = false;
    if (storeFailed) {
      storeFailed = false;
      showStoreState();
      say('Der Browser behält die Eingaben wieder.');
    }
    return true;
  }

  function restore() {
    let area;
    try {
      keepNothing = window.localStorage.getItem(KEEP_NOTHING_KEY) === '1';
      area = shelf();
    } catch (e) {
      return false;
    }
    const kept = readKept(area);
    if (!kept)
      return false;
    takeKept(kept, readStand(area));
    return true;
  }

  function takeKept(kept, stand) {
    doc = kept.dokument;
    fileName = typeof kept.datei === 'string' ? kept.datei : '';
    // Entries of earlier versions kept the saved document's whole text.
    savedHash = typeof kept.gespeichertPruefsumme === 'string' ? kept.gespeichertPruefsumme
      : typeof kept.gespeichert === 'string' ? textHash(kept.gespeichert) : '';
    standSeen = stand;
    revision = Math.max(revision, revisionOf(stand));
    dirty = false;
    conflict = false;
  }

  // Another tab stored the document (or removed it).
  function otherTabStored() {
    const stand = readStand(window.localStorage);
    if (stand === standSeen || (stand && stand.endsWith(' ' + tabId)))
      return;
    if (dirty) {
      offerChoice();
      return;
    }
    takeOtherTab();
  }

  function takeOtherTab() {
    const focused = document.activeElement && document.activeElement.id;
    rememberDocument('der Stand des anderen Tabs');
    const kept = readKept(window.localStorage);
    const stand = readStand(window.localStorage);
    if (kept) {
      takeKept(kept, stand);
    } else {
      doc = fromBytes(asArray(core.newDocument(rulesOf(doc))));
      fileName = '';
      savedHash = textHash(docText());
      standSeen = stand;
      dirty = false;
      conflict = false;
    }
    whyRow = Math.min(whyRow, doc.faecher.length - 1);
    renderAll();
    if (focused && $(focused))
      $(focused).focus();
    say(kept ? 'Ein anderer Tab hat das Dokument geändert: hier steht jetzt dessen neuerer Stand.'
      : 'In einem anderen Tab wurden alle Eingaben gelöscht.', [['Rückgängig', undo]]);
  }

  function offerChoice() {
    conflict = true;
    dirty = true;
    say('Ein anderer Tab hat das Dokument geändert, und dieser Tab hat eigene Änderungen. Welcher Stand soll bleiben?', [
      ['Stand des anderen Tabs laden', () => { conflict = false; takeOtherTab(); }],
      ['Diesen Stand behalten', () => {
        if (store(true))
          say('Dieser Stand ist behalten; der andere Tab zeigt ihn nun auch.');
      }],
    ]);
  }

  function setKeepNothing(on) {
    try {
      if (on) {
        window.localStorage.setItem(KEEP_NOTHING_KEY, '1');
        window.localStorage.removeItem(STORE_KEY);
        window.localStorage.removeItem(STAND_KEY);
      } else {
        window.localStorage.removeItem(KEEP_NOTHING_KEY);
        window.sessionStorage.removeItem(STORE_KEY);
        window.sessionStorage.removeItem(STAND_KEY);
      }
    } catch (e) {
      // Nothing is kept anyway.
    }
    keepNothing = on;
    standSeen = null;
    store(true);
    say(on ? 'Zwischen den Besuchen behält dieser Browser nichts mehr: das Dokument bleibt nur, solange dieser Tab offen ist.'
      : 'Das Dokument bleibt wieder in diesem Browser, bis „Alles löschen“ es entfernt.');
  }

  // ---- undoing ----

  // What Strg+Z or „Rückgängig“ brings back: a removed subject (put back at
  // its row into the document as it is now, so that later entries stay), or
  // the whole document as it was before another tab's document was taken.
  const undoStack = [];

  function remember(entry) {
    undoStack.push(entry);
    if (undoStack.length > 10)
      undoStack.shift();
  }

  function rememberDocument(what) {
    remember({ text: docText(), datei: fileName, savedHash, whyRow, what });
  }

  function undo() {
    const last = undoStack.pop();
    if (!last) {
      say('Es gibt nichts zurückzunehmen.');
      return;
    }
    let row = -1;
    if (last.subject) {
      row = Math.min(last.row, doc.faecher.length);
      doc.faecher.splice(row, 0, last.subject);
      whyRow = row;
    } else {
      doc = JSON.parse(last.text);
      fileName = last.datei;
      savedHash = last.savedHash;
      whyRow = Math.min(last.whyRow, doc.faecher.length - 1);
    }
    renderAll();
    store(true);
    if (row >= 0)
      focusRow(row);
    say(`Zurückgenommen: ${last.what}.`);
  }

  function unsaved() {
    return doc && doc.faecher && doc.faecher.length > 0 && textHash(docText()) !== savedHash;
  }

  function replaceDocument(newDoc, name) {
    // What was removed from the document before is no part of this one.
    undoStack.length = 0;
    doc = newDoc;
    fileName = name;
    savedHash = textHash(docText());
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
    const shown = visible(text);
    if (e.textContent !== shown)
      e.textContent = shown;
  }

  // A text as the command line shows it: control characters and the invisible
  // ones that reorder or hide text as escapes ("\u202e"), from the core. Most
  // texts have none and are shown without asking it.
  const MASKED = /[\u0000-\u001f\u007f-\u009f\u00ad\u0600-\u0605\u061c\u06dd\u070f\u0890\u0891\u08e2\u180e\u200b-\u200f\u2028-\u202e\u2060-\u2064\u2066-\u206f\ufeff\ufff9-\ufffb]/;
  function visible(text) {
    return typeof text === 'string' && MASKED.test(text) && core && core.visibleText ? core.visibleText(text) : text;
  }

  // A subject's name in a text: isolated, so that its writing direction does
  // not reorder what stands around it.
  function nameView(name) {
    return element('bdi', { text: name });
  }

  function setAttribute(e, name, value) {
    if (e.getAttribute(name) !== value)
      e.setAttribute(name, value);
  }

  // ---- messages ----

  // The status line: a message, and buttons that act on it („Rückgängig“).
  function say(text, actions) {
    const box = $('meldung');
    box.replaceChildren(visible(text));
    for (const [caption, handler] of actions || []) {
      const b = element('button', { type: 'button', text: caption });
      b.addEventListener('click', handler);
      box.append(' ', b);
    }
  }

  // ---- building the controls ----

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
    // A name with control characters shows them below, as the command line does.
    const shown = element('bdi', { class: 'sichtbar', id: `fach-${row}-sichtbar` });
    const showName = () => {
      const v = visible(s.name);
      setText(shown, v === s.name ? '' : 'Mit unsichtbaren Zeichen: ' + v);
    };
    showName();
    name.addEventListener('input', () => {
      renameSubject(row, name.value.trim());
      relabelRow(tr, row);
      showName();
      changed();
    });
    tr.append(element('td', { class: 'name', 'data-titel': 'Fach' }, name, shown));

    const kind = element('select', { id: `art-${row}`, 'aria-label': label('Art') });
    for (const [key, caption] of KINDS)
      kind.append(element('option', { value: key, text: caption }));
    kind.value = s.art;
    kind.addEventListener('change', () => {
      doc.faecher[row].art = kind.value;
      changed();
    });
    tr.append(element('td', { class: 'art', 'data-titel': 'Art' }, kind));

    for (const [key, what, caption] of [['leistungsfach', 'Leistungsfach', 'LF'], ['freiwillig', 'freiwillig (f)', '(f)']]) {
      const box = element('input', { type: 'checkbox', id: `${key}-${row}`, 'aria-label': label(what) });
      box.checked = !!s[key];
      box.addEventListener('change', () => {
        if (box.checked)
          doc.faecher[row][key] = true;
        else
          delete doc.faecher[row][key];
        changed();
      });
      tr.append(element('td', { class: 'haken-feld', 'data-titel': caption }, box));
    }

    SEMESTERS.forEach((semester, h) => {
      tr.append(element('td', { class: 'kurs', 'data-titel': semester }, pointsField(`p-${row}-${h}`, label(semester),
        () => doc.faecher[row].halbjahre[h], (v) => { doc.faecher[row].halbjahre[h] = v; })));
    });
    for (const [key, what, caption] of [['schriftlich', 'schriftliche Prüfung', 'schriftl.'], ['muendlich', 'mündliche Prüfung', 'mündl.']]) {
      tr.append(element('td', { class: 'pruefung', 'data-titel': caption }, pointsField(`${key}-${row}`, label(what),
        () => examOf(doc.faecher[row])[key], (v) => setExam(doc.faecher[row], key, v))));
    }

    const actions = element('div', { class: 'aktionen' });
    const button = (text, what, handler, keys) => {
      const b = element('button', { type: 'button', 'aria-label': label(what), title: what, text,
        'aria-keyshortcuts': keys || null });
      b.addEventListener('click', handler);
      actions.append(b);
      return b;
    };
    const why = button('Warum?', 'Warum?', () => openWhy(row));
    why.setAttribute('aria-expanded', 'false');
    why.setAttribute('aria-controls', 'warum');
    why.classList.add('warum-knopf');
    button('↑', 'nach oben', () => moveSubject(row, -1), 'Alt+ArrowUp');
    button('↓', 'nach unten', () => moveSubject(row, +1), 'Alt+ArrowDown');
    button('✕', 'entfernen', () => removeSubject(row), 'Control+Delete');
    tr.append(element('td', { class: 'zeile-aktionen' }, actions));
    // What each control of the row is, apart from the subject's name in front.
    const prefix = label('').length;
    tr.querySelectorAll('[aria-label]').forEach((e) => {
      if (e !== name)
        e.dataset.what = e.getAttribute('aria-label').slice(prefix);
    });
    tr.addEventListener('focusin', () => {
      if (whyOpen !== row)
        placeWhy(-1);
      showWhy(row);
    });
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

  // "Warum?" on a phone: the explanation opens inside the subject's card,
  // below its button, which keeps the focus; on a desktop it stands beside
  // the table.
  let whyOpen = -1;
  let whyHome = null; // where the explanation stands when it is not in a card

  function cardsShown() {
    const body = $('zeilen');
    return !!body.rows[0] && getComputedStyle(body.rows[0]).display !== 'table-row';
  }

  function placeWhy(row) {
    const section = $('warum').parentElement;
    if (!whyHome) {
      whyHome = document.createComment('Warum?');
      section.before(whyHome);
    }
    const tr = row >= 0 ? $('zeilen').rows[row] : null;
    document.querySelectorAll('#zeilen .warum-knopf[aria-expanded="true"]').forEach((b) => b.setAttribute('aria-expanded', 'false'));
    if (tr && cardsShown()) {
      let cell = tr.querySelector('td.warum-ort');
      if (!cell) {
        cell = element('td', { class: 'warum-ort' });
        tr.append(cell);
      }
      cell.append(section);
      const button = tr.querySelector('.warum-knopf');
      button.setAttribute('aria-expanded', 'true');
      whyOpen = row;
      // The answer in view below its button, the button still in view.
      const below = section.getBoundingClientRect().bottom - window.innerHeight + 8;
      if (below > 0)
        window.scrollBy(0, Math.min(below, button.getBoundingClientRect().top - 8));
    } else {
      if (whyHome.nextSibling !== section)
        whyHome.after(section);
      document.querySelectorAll('#zeilen td.warum-ort').forEach((c) => c.remove());
      whyOpen = -1;
    }
  }

  function openWhy(row) {
    showWhy(row);
    if (cardsShown()) {
      placeWhy(whyOpen === row ? -1 : row);
    } else {
      placeWhy(-1);
      $('warum-titel').scrollIntoView({ block: 'nearest' });
    }
  }

  function renderTable() {
    placeWhy(-1);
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
    showBllChoice();
  }

  // Without a besondere Lernleistung there is nothing to bring in.
  function showBllChoice() {
    const bll = doc.bll;
    $('bll-ein').checked = bll ? bll.eingebracht !== false : false;
    $('bll-ein').disabled = !bll;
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
    const name = doc.faecher[row].name;
    const [subject] = doc.faecher.splice(row, 1);
    remember({ subject, row, what: `das Entfernen von „${name || 'Fach ' + (row + 1)}“` });
    whyRow = Math.min(whyRow, doc.faecher.length - 1);
    renderTable();
    changed();
    if (doc.faecher.length > 0)
      focusRow(Math.min(row, doc.faecher.length - 1), 'button[title="entfernen"]');
    else
      $('hinzufuegen').focus();
    say(`„${name || 'Fach ' + (row + 1)}“ ist entfernt.`, [['Rückgängig', undo]]);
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
      // A new one is brought in unless the pupil says otherwise.
      doc.bll = { fach: bllFach, punkte, eingebracht: doc.bll ? $('bll-ein').checked : true };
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
      box.replaceChildren(element('strong', {}, nameView('')), element('ul'));
    }
    setText(box.firstElementChild.firstElementChild, doc.faecher[row].name);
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
    savedHash = textHash(docText());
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
    $('bll-fach').addEventListener('input', () => { takeBelow(); showBllChoice(); changed(); });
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
        shelf().removeItem(STORE_KEY);
        shelf().removeItem(STAND_KEY);
      } catch (e) {
        // Nothing was kept.
      }
      standSeen = null;
      dirty = false;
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
      } else if (row >= 0 && e.ctrlKey && e.key === 'Delete' && !isTextField(document.activeElement)) {
        // In a text field Strg+Entf deletes the next word, as everywhere.
        e.preventDefault();
        removeSubject(row);
      } else if ((e.ctrlKey || e.metaKey) && !e.shiftKey && !e.altKey && (e.key === 'z' || e.key === 'Z')
        && !isTextField(document.activeElement)) {
        // In a text field Strg+Z undoes the typing, as everywhere.
        e.preventDefault();
        undo();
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
    // What the pupil typed and the browser did not keep yet is kept now; a
    // document another tab stored since is not written over.
    window.addEventListener('beforeunload', () => {
      if (dirty)
        store();
    });
    window.addEventListener('storage', (e) => {
      if (e.storageArea !== window.localStorage)
        return;
      if (e.key === KEEP_NOTHING_KEY) {
        // Another tab chose whether the browser keeps the document: this one follows.
        // Keeping nothing, it keeps its document in its own tab; keeping again,
        // it takes the other tab's document that follows (or asks).
        keepNothing = e.newValue === '1';
        $('nichts-behalten').checked = keepNothing;
        standSeen = null;
        if (keepNothing)
          store(true);
      } else if (!keepNothing && (e.key === STAND_KEY || e.key === null)) {
        otherTabStored();
      }
    });
    if (location.protocol === 'file:') {
      $('lokal').hidden = false;
      $('nichts-behalten').checked = keepNothing;
      $('nichts-behalten').addEventListener('change', () => setKeepNothing($('nichts-behalten').checked));
    }
    window.addEventListener('resize', () => {
      if (whyOpen >= 0 && !cardsShown())
        placeWhy(-1);
    });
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

  function isTextField(e) {
    return !!e && (e.tagName === 'TEXTAREA' || (e.tagName === 'INPUT' && e.type === 'text'));
  }

  function rowOf(e) {
    const tr = e && e.closest ? e.closest('#zeilen tr') : null;
    return tr ? Number(tr.dataset.zeile) : -1;
  }

  // ---- the hosted app ----

  // Served with its manifest (build-web/site/), the page starts the worker
  // that keeps it for offline use, and says when a newer version is ready.
  function startWorker() {
    if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)
      || !document.querySelector('link[rel="manifest"]'))
      return;
    let reloading = false;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (!reloading)
        return;
      if (dirty)
        store();
      location.reload();
    });
    const offer = (worker) => say('Eine neuere Version von Zensoria ist bereit.', [['Jetzt laden', () => {
      reloading = true;
      worker.postMessage('aktivieren');
    }]]);
    navigator.serviceWorker.register('sw.js').then((registration) => {
      if (registration.waiting && navigator.serviceWorker.controller)
        offer(registration.waiting);
      registration.addEventListener('updatefound', () => {
        const worker = registration.installing;
        if (!worker)
          return;
        worker.addEventListener('statechange', () => {
          if (worker.state === 'installed' && navigator.serviceWorker.controller)
            offer(worker);
        });
      });
    }, () => {
      // Without its worker the page works as well; it is just not kept offline.
    });
  }

  async function start() {
    core = await ZensoriaCore();
    labels = JSON.parse(core.labels());
    ({ arten: KINDS, ziele: TARGETS, gruppen: GROUPS } = labels);
    ZensoriaResults.showTextsWith(visible);
    ZensoriaResults.captionLines(labels.zeilen);
    $('version').textContent = 'Zensoria ' + core.version();
    if (!restore()) {
      doc = fromBytes(asArray(core.newDocument('mss2014')));
      savedHash = textHash(docText());
    }
    wire();
    renderAll();
    document.documentElement.dataset.bereit = '1';
    startWorker();
    // When the first result is on the screen (the frame after it was drawn).
    requestAnimationFrame(() => setTimeout(() => performance.mark('zensoria-ergebnis'), 0));
  }

  start().catch((e) => {
    say('Zensoria kann in diesem Browser nicht starten: ' + (e && e.message ? e.message : String(e)));
  });
})();
