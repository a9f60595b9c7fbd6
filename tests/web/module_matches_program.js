// SPDX-License-Identifier: GPL-3.0-or-later
// The WebAssembly module under Node against the native zensoria-auswertung,
// byte for byte: evaluate, plan, convert and report on the examples, the
// documents among the test fixtures, documents that fail to load and
// generated pupils of both tables.
//
// node module_matches_program.js MODULE PROGRAM GENERATOR SOURCE_DIR
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');

const [modulePath, program, generator, sourceDir] = process.argv.slice(2);
if (!sourceDir) {
  console.error('Aufruf: node module_matches_program.js MODULE PROGRAM GENERATOR SOURCE_DIR');
  process.exit(2);
}

let failures = 0;
function fail(what, detail) {
  failures += 1;
  if (failures <= 20) console.error(`FEHLER ${what}\n${detail.length > 600 ? `${detail.slice(0, 600)} …` : detail}\n`);
}

// Where two byte strings first differ, with a little of both around it.
function difference(a, b) {
  const n = Math.min(a.length, b.length);
  let i = 0;
  while (i < n && a[i] === b[i]) i += 1;
  const show = (x) => JSON.stringify(Buffer.from(x.subarray(Math.max(0, i - 40), i + 80)).toString('latin1'));
  return `  ab Byte ${i} (Längen ${a.length} und ${b.length})\n  Programm: ${show(a)}\n  Modul:    ${show(b)}`;
}

// Where the program reads a file as a data file of the 840 points, the module
// (which knows only today's rules) says that it is no document of them.
function isMss840(line) {
  return Buffer.from(line).toString('utf8').includes('"regelwerk":"mss840"');
}

function sameLine(what, native, fromModule, file) {
  if (!isMss840(native)) return sameBytes(what, native, Buffer.from(fromModule, 'utf8'));
  const line = JSON.parse(fromModule);
  if (line.datei !== file || line.regelwerk !== null || !Array.isArray(line.fehler) || line.fehler.length !== 1
    || !line.fehler[0].startsWith('Die Datei ist kein Dokument der heutigen Regeln'))
    fail(what, `  keine Zeile für eine Datei, die kein Dokument ist: ${fromModule}`);
}

function sameBytes(what, native, fromModule) {
  const a = Buffer.from(native);
  const b = Buffer.from(fromModule);
  if (!a.equals(b)) fail(what, difference(a, b));
}

function run(args, options = {}) {
  const r = spawnSync(program, args, { maxBuffer: 1 << 30, ...options });
  if (r.error) throw r.error;
  return r;
}

// The program's JSON lines for a list of files, one per file in their order.
function nativeLines(args, files) {
  const out = run([...args, '--', ...files]).stdout;
  const lines = out.toString('utf8').split('\n');
  if (lines.pop() !== '' || lines.length !== files.length)
    throw new Error(`${args.join(' ')}: ${lines.length} Zeilen für ${files.length} Dateien`);
  return lines.map((line) => Buffer.from(line, 'utf8'));
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'zensoria-web-'));

// Documents that do not load or break the rules, each with a file name the
// JSON line must escape like the program does.
function hostileDocuments() {
  const base = fs.readFileSync(path.join(sourceDir, 'examples/mss2014-beispiel.json'), 'utf8');
  const doc = JSON.parse(base);
  const variant = (change) => {
    const d = JSON.parse(base);
    change(d);
    return Buffer.from(JSON.stringify(d));
  };
  return [
    ['kaputt.json', Buffer.from('{"format":"zensoria-mss2014","version":1,"name":"x",')],
    ['unbekannter-schluessel.json', variant((d) => { d.farbe = 'blau'; })],
    ['punkte-16.json', variant((d) => { d.faecher[0].halbjahre[2] = 16; })],
    ['version-2.json', variant((d) => { d.version = 2; })],
    ['kein-deutsch.json', variant((d) => { d.faecher = d.faecher.filter((f) => f.art !== 'deutsch'); })],
    ['steuer\bzeichen "name".json', variant((d) => { d.name = 'A\u0008\u001b[31m\u2028B'; d.faecher[1].name = 'Ma\tthe'; })],
    ['bom.json', Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), Buffer.from(base)])],
    ['bom-im-namen.json', Buffer.from('{"format":"zensoria-mss2014","version":1,"name":"\\ufeffA","faecher":[{"name":"x","art":"deutsch","halbjahre":[1,1,1,1]}]}')],
    ['ungueltiges-utf8.json', Buffer.concat([Buffer.from('{"format":"zensoria-mss2014","version":1,"name":"'), Buffer.from([0xff, 0xfe]), Buffer.from('","faecher":[]}')])],
    ['prozent.json', variant((d) => { d.faecher[0].name = 'Mathe %1 %3'; })],
    // Past the size limit, with "format" far beyond the first 64 KiB: for the
    // program, too, a document of today's rules that is too large.
    ['gross.json', Buffer.from(`{"vorweg":"${'x'.repeat(70000)}",${base.trim().slice(1, -1)},"nachher":"${'x'.repeat(1030000)}"}`)],
    // A megabyte of one subject's name and 63 more of the same kind: a line of
    // capped errors with the name quoted short.
    ['religion.json', Buffer.from(`{"format":"zensoria-mss2014","version":1,"name":"N","faecher":[${
      [`{"name":"${'R'.repeat(990000)}","art":"religion_ethik","halbjahre":[1,1,1,1]}`,
        ...Array.from({ length: 63 }, (_, i) => `{"name":"R${i + 1}","art":"religion_ethik","halbjahre":[1,1,1,1]}`)]
        .join(',')}]}`)],
  ];
}

function collectDocuments() {
  const files = [];
  const add = (file) => files.push(file);
  for (const f of fs.readdirSync(path.join(sourceDir, 'examples')).sort())
    if (f.endsWith('.json')) add(path.join(sourceDir, 'examples', f));
  const walk = (dir) => {
    for (const e of fs.readdirSync(dir, { withFileTypes: true }).sort((a, b) => (a.name < b.name ? -1 : 1))) {
      const p = path.join(dir, e.name);
      if (e.isDirectory()) walk(p);
      else if (e.name.endsWith('.json') && fs.readFileSync(p, 'latin1').includes('"zensoria-mss20')) add(p);
    }
  };
  walk(path.join(sourceDir, 'tests'));
  for (const [name, bytes] of hostileDocuments()) {
    const p = path.join(work, name);
    fs.writeFileSync(p, bytes);
    add(p);
  }
  const generated = path.join(work, 'erzeugt');
  fs.mkdirSync(generated);
  const g = spawnSync(generator, [generated, '40', '2027'], { stdio: ['ignore', 'ignore', 'inherit'] });
  if (g.status !== 0) throw new Error(`${generator} endete mit ${g.status}`);
  for (const f of fs.readdirSync(generated).sort()) add(path.join(generated, f));
  return files;
}

function phase(name) {
  if (process.env.ZENSORIA_WEB_TIMES) console.log(`${(performance.now() / 1000).toFixed(1)} s: ${name}`);
}

async function main() {
  const core = await require(path.resolve(modulePath))();
  const files = collectDocuments();
  const bytesOf = new Map(files.map((f) => [f, new Uint8Array(fs.readFileSync(f))]));
  console.log(`${files.length} Dokumente`);

  phase('evaluate');
  // evaluate: every file, one call of the program for all of them.
  const nativeLine = new Map();
  nativeLines(['--json'], files).forEach((line, i) => {
    nativeLine.set(files[i], JSON.parse(line.toString('utf8')));
    sameLine(`evaluate ${files[i]}`, line, core.evaluate(bytesOf.get(files[i]), files[i]), files[i]);
  });
  // These two are documents at every entry, so their lines are compared byte for byte above.
  for (const name of ['gross.json', 'religion.json']) {
    const line = nativeLine.get(path.join(work, name));
    if (line.regelwerk !== 'mss2014' || !Array.isArray(line.fehler))
      fail(`evaluate ${name}`, `  Programm: ${JSON.stringify(line).slice(0, 300)}`);
  }
  const tooLarge = nativeLine.get(path.join(work, 'gross.json')).fehler;
  if (tooLarge.length !== 1 || !tooLarge[0].includes('größer als 1 MiB (1.048.576 Bytes)')) fail('evaluate gross.json', `  ${JSON.stringify(tooLarge)}`);
  const capped = nativeLine.get(path.join(work, 'religion.json')).fehler;
  if (capped.length !== 101 || JSON.stringify(capped).length > 64 * 1024)
    fail('evaluate religion.json', `  ${capped.length} Fehler, ${JSON.stringify(capped).length} Bytes`);

  phase('plan');
  // plan: targets and open groups as the options take them.
  const plans = [
    ['bestehen', '13,pruefungen'],
    ['2,5', 'pruefungen'],
    ['1,0', '12_2,13'],
    ['3,3', '11_2,12_1,12_2,13,pruefungen'],
  ];
  for (const [target, open] of plans) {
    nativeLines(['--json', '--ziel', target, '--offen', open], files).forEach((line, i) => {
      const got = core.plan(bytesOf.get(files[i]), files[i], target, open);
      sameLine(`plan ${target} ${open} ${files[i]}`, line, got, files[i]);
    });
  }

  phase('extraOral');
  // extraOral: the tables of an additional oral examination, one call of the program for all files.
  nativeLines(['--json', '--zusatzpruefung'], files).forEach((line, i) => {
    sameLine(`extraOral ${files[i]}`, line, core.extraOral(bytesOf.get(files[i]), files[i]), files[i]);
  });

  phase('convert, report');
  // convert and report: one call of the program per file.
  for (const file of files) {
    for (const rules of ['mss2014', 'mss2027']) {
      const out = path.join(work, 'umgewandelt.json');
      fs.rmSync(out, { force: true });
      const r = run(['--umwandeln', rules, file, out]);
      const got = core.convert(bytesOf.get(file), rules);
      if (r.status === 0) {
        if (!got.bytes) fail(`convert ${rules} ${file}`, `  Modul: ${JSON.stringify(got.fehler)}`);
        else sameBytes(`convert ${rules} ${file}`, fs.readFileSync(out), got.bytes);
      } else {
        // The program names the file, then one error per line.
        const lines = r.stderr.toString('utf8').split('\n').slice(1, -1);
        const expected = lines.map((l) => l.replace(/^zensoria-auswertung:   /, ''));
        if (got.bytes || JSON.stringify(got.fehler) !== JSON.stringify(expected))
          fail(`convert ${rules} ${file}`, `  Programm: ${JSON.stringify(expected)}\n  Modul:    ${JSON.stringify(got)}`);
      }
    }
    const html = path.join(work, 'bericht.html');
    fs.rmSync(html, { force: true });
    const r = run(['--html', html, file]);
    const got = core.report(bytesOf.get(file));
    if (fs.existsSync(html)) sameBytes(`report ${file}`, fs.readFileSync(html), got || new Uint8Array());
    else if (got !== null) fail(`report ${file}`, '  das Programm schrieb keinen Bericht, das Modul einen');
  }

  phase('planView');
  // A target or group the options refuse: the program's complaint as the Error's message.
  for (const [target, open] of [['2,55', '13'], ['bestehen', '13,,x'], ['bestehen', 'x']]) {
    const said = run(['--ziel', target, '--offen', open, files[0]]).stderr.toString('utf8').split('\n')[0];
    let message = null;
    try {
      core.plan(bytesOf.get(files[0]), files[0], target, open);
    } catch (e) {
      message = e.message;
    }
    if (`zensoria-auswertung: ${message}` !== said) fail(`plan ${target} ${open}`, `  Programm: ${said}\n  Modul:    ${message}`);
  }

  // planView: the sentence and the reached rows of the program's text table,
  // on the documents that have a plan.
  for (const [target, open] of plans) {
    for (const file of files.slice(0, 40)) {
      const view = core.planView(bytesOf.get(file), file, target, open);
      const lines = run(['--ziel', target, '--offen', open, '--', file]).stdout.toString('utf8').split('\n');
      const what = `planView ${target} ${open} ${file}`;
      if (view.fehler) {
        if (nativeLine.get(file).regelwerk === 'mss840') {
          if (view.fehler.length !== 1) fail(what, `  Modul: ${JSON.stringify(view.fehler)}`);
        } else if (!lines.includes('  Eingabefehler:')) fail(what, `  Modul: ${JSON.stringify(view.fehler)}\n  Programm: ${lines[1]}`);
        continue;
      }
      const reached = lines.slice(3, 19).map((l) => l.endsWith('erreicht'));
      if (`  ${view.satz}` !== lines[1] || JSON.stringify(view.erreicht) !== JSON.stringify(reached)
        || !Number.isInteger(view.schwelle))
        fail(what, `  Programm: ${lines[1]} ${reached}\n  Modul:    ${JSON.stringify(view)}`);
    }
  }

  phase('page');
  // The page's document functions: "Neu" loads as a document of its rules,
  // "Speichern" writes what --umwandeln to the document's own rules writes,
  // and the explanation has a list of sentences for every subject.
  for (const rules of ['mss2014', 'mss2027']) {
    const empty = core.newDocument(rules);
    const file = path.join(work, `neu-${rules}.json`);
    fs.writeFileSync(file, empty);
    sameBytes(`newDocument ${rules}: evaluate`, nativeLines(['--json'], [file])[0], Buffer.from(core.evaluate(empty, file)));
    if (JSON.parse(nativeLines(['--json'], [file])[0]).regelwerk !== rules) fail(`newDocument ${rules}`, '  andere Regeln');
  }
  for (const file of files) {
    const bytes = bytesOf.get(file);
    const line = nativeLine.get(file);
    if (line.regelwerk === 'mss840') continue;
    const normal = core.normalize(bytes);
    const same = core.convert(bytes, line.regelwerk);
    if (JSON.stringify(normal.fehler) !== JSON.stringify(same.fehler)) fail(`normalize ${file}`, `  ${JSON.stringify(normal.fehler)}`);
    if (normal.bytes) sameBytes(`normalize ${file}`, same.bytes, normal.bytes);
    const why = JSON.parse(core.explain(bytes));
    const subjects = normal.bytes ? JSON.parse(Buffer.from(normal.bytes).toString('utf8')).faecher.length : 0;
    if (why.warum.length !== subjects || !why.warum.every((w) => Array.isArray(w) && w.length >= 1)
      || (why.hinweis === null) !== (line.regelwerk === 'mss2014')
      || why.fehler.length !== (Array.isArray(line.fehler) ? line.fehler.length : 0))
      fail(`explain ${file}`, `  ${JSON.stringify(why).slice(0, 300)}`);
  }

  phase('view');
  // view: the one answer of a change equals the separate functions, part for
  // part, on every document, with the planner's options valid, refused or
  // none, and the extra oral table asked for or not.
  const asked = [['2,5', '13,pruefungen', true], ['bestehen', '', false], ['2,55', '13', true], ['1,0', '12_2,13', false]];
  for (const file of files) {
    const bytes = bytesOf.get(file);
    for (const [target, open, extra] of asked) {
      const what = `view ${target} ${open} ${extra} ${file}`;
      const v = JSON.parse(core.view(bytes, file, target, open, extra));
      const same = (part, expected) => {
        if (JSON.stringify(v[part]) !== JSON.stringify(expected))
          fail(what, `  ${part}: ${JSON.stringify(v[part]).slice(0, 200)}\n  getrennt: ${JSON.stringify(expected).slice(0, 200)}`);
      };
      const line = JSON.parse(core.evaluate(bytes, file));
      same('ergebnis', line);
      same('erklaerung', JSON.parse(core.explain(bytes)));
      same('zusatz', extra ? JSON.parse(core.extraOral(bytes, file)) : null);
      const evaluated = line.block1 !== undefined;
      let plan = null;
      let refused = null;
      if (evaluated && open) {
        try {
          plan = JSON.parse(core.plan(bytes, file, target, open));
        } catch (e) {
          refused = e.message;
        }
      }
      same('plan', plan);
      same('planfehler', refused);
      same('planansicht', plan ? core.planView(bytes, file, target, open) : null);
      // The panel's figures are the line's.
      const shown = (x) => (x === null || x === undefined ? '–' : String(x));
      if (evaluated && (v.anzeige.werte[5] !== shown(line.gesamt) || v.anzeige.werte[6] !== (line.note || '--')
        || v.anzeige.werte[4] !== shown(line.block2.EII) || v.anzeige.werte.length !== 8))
        fail(what, `  anzeige: ${JSON.stringify(v.anzeige.werte)}`);
      if (!evaluated && (v.anzeige.kopf !== 'Noch nicht auswertbar:' || v.anzeige.punkte.length !== line.fehler.length))
        fail(what, `  anzeige: ${JSON.stringify(v.anzeige)}`);
      if (evaluated && JSON.stringify(v.pruefungen.map((c) => [c.fach, c.faktor, c.ungerundet, c.gewichtet]))
        !== JSON.stringify(line.block2.komponenten.map((c) => [c.fach, c.faktor, c.ungerundet, c.gewichtet])))
        fail(what, `  pruefungen: ${JSON.stringify(v.pruefungen)}`);
    }
  }
  // save: as normalize, the errors in the window's words.
  const unnamed = JSON.parse(fs.readFileSync(path.join(sourceDir, 'examples', 'mss2014-beispiel.json'), 'utf8'));
  unnamed.faecher[4].name = '';
  const refusedSave = core.save(new Uint8Array(Buffer.from(JSON.stringify(unnamed))));
  if (JSON.stringify(refusedSave) !== JSON.stringify({ fehler: ['Fach in Zeile 5, Name: darf nicht leer sein'] }))
    fail('save', `  ${JSON.stringify(refusedSave)}`);
  const example = bytesOf.get(files[0]);
  if (!Buffer.from(core.save(example).bytes).equals(Buffer.from(core.normalize(example).bytes))) fail('save', '  andere Bytes');

  phase('class');
  // classView: the documents chosen together give the CSV of --csv (the rows
  // in the module's order of file names, given to the program in that order)
  // and the page of --uebersicht (which orders them itself, by the desktop's
  // collator), byte for byte; and names that order and guard differently.
  const tricky = path.join(work, 'klasse');
  fs.mkdirSync(tricky);
  const documentFiles = files.filter((f) => nativeLine.get(f).regelwerk !== 'mss840');
  ['10 Zoe.json', '2 anna.json', 'Äpfel.json', 'apfel.json', 'Apfel.json', 'aepfel.json', 'Zebra.json', 'zebra.json',
    '_unter.json', '-minus.json', '=1+1.json', ' @blank.json', 'Müller; "Max".json', 'b10.json', 'b9.json']
    .forEach((name, i) => fs.copyFileSync(documentFiles[i % documentFiles.length], path.join(tricky, name)));
  const trickyFiles = fs.readdirSync(tricky).map((f) => path.join(tricky, f));
  for (const chosen of [documentFiles, trickyFiles]) {
    const view = core.classView(chosen.map((f) => ({ name: f, bytes: new Uint8Array(fs.readFileSync(f)) })));
    const what = `classView ${path.dirname(chosen[0])} (${chosen.length} Dateien)`;
    const ordered = view.zeilen.map((row) => row.datei);
    if (ordered.length !== chosen.length || view.uebersprungen.length !== 0)
      fail(what, `  ${ordered.length} Zeilen, übersprungen: ${JSON.stringify(view.uebersprungen)}`);
    sameBytes(`${what}: --csv`, run(['--csv', '--', ...ordered]).stdout, view.csv);
    const page = path.join(work, 'uebersicht.html');
    fs.rmSync(page, { force: true });
    run(['--uebersicht', page, '--', ...chosen]);
    sameBytes(`${what}: --uebersicht`, fs.readFileSync(page), view.uebersicht);
  }
  // A data file of the 840 points is named for the desktop and counts in no row.
  const mixed = core.classView([{ name: 'anna.dat', bytes: new Uint8Array(424).fill(7) },
    { name: 'notiz.txt', bytes: new Uint8Array(Buffer.from('x')) },
    { name: documentFiles[0], bytes: bytesOf.get(documentFiles[0]) }]);
  if (mixed.zeilen.length !== 1 || JSON.stringify(mixed.uebersprungen.map((f) => f.datei)) !== '["anna.dat","notiz.txt"]'
    || !mixed.uebersprungen[0].grund.startsWith('Datendatei der 840 Punkte')
    || !mixed.uebersprungen[1].grund.startsWith('Die Datei ist kein Dokument der heutigen Regeln')
    || !Buffer.from(mixed.uebersicht).toString('utf8').includes('<h2>Übersprungene Dateien</h2>'))
    fail('classView mit Datendatei', `  ${JSON.stringify({ zeilen: mixed.zeilen.length, uebersprungen: mixed.uebersprungen })}`);

  // classList: a Kursliste the program wrote of documents (in reverse order of
  // their names, one name per pupil), in windows-1252 and with a row the
  // reader refuses: its log, the CSV (the table's order) and the overview as
  // --kursliste with --csv and --uebersicht give them.
  const named = path.join(work, 'kursliste');
  fs.mkdirSync(named);
  const pupils = fs.readdirSync(path.join(work, 'erzeugt')).sort().map((f, i) => {
    const document = JSON.parse(fs.readFileSync(path.join(work, 'erzeugt', f), 'utf8'));
    document.name = `Schüler ${String(i + 1).padStart(3, '0')}`;
    const p = path.join(named, f);
    fs.writeFileSync(p, JSON.stringify(document));
    return p;
  }).reverse();
  const written = path.join(work, 'kursliste.csv');
  const made = run(['--als-kursliste', written, ...pupils]);
  if (made.status !== 0) fail('--als-kursliste', `  ${made.stderr.toString('utf8')}`);
  const table = fs.readFileSync(written);
  const text = table.toString('utf8').replace(/^\uFEFF/, '');
  const refusedRow = 'mss2014;Kaputt;;Deutsch;deutsch;x;;16;12;12;13;12;;;;;;\r\n';
  const exampleList = path.join(sourceDir, 'examples', 'kursliste.csv');
  for (const [what, bytes] of [['Beispiel', fs.readFileSync(exampleList)], ['UTF-8', table],
    ['windows-1252', Buffer.from(text, 'latin1')],
    ['abgelehnte Zeile', Buffer.concat([table, Buffer.from(refusedRow)])]]) {
    const file = path.join(work, `liste-${what}.csv`);
    fs.writeFileSync(file, bytes);
    const list = core.classList(new Uint8Array(bytes));
    const native = run(['--kursliste', file, '--csv']);
    sameBytes(`classList ${what}: --csv`, native.stdout, list.csv);
    const log = native.stderr.toString('utf8').split('\n').filter((l) => l).map((l) => l.replace(`zensoria-auswertung: ${file}: `, ''));
    const documents = what === 'Beispiel' ? list.dokumente.length > 0 : list.dokumente.length === pupils.length;
    if (JSON.stringify(log) !== JSON.stringify(list.protokoll) || !list.lesbar || !documents)
      fail(`classList ${what}: Protokoll`, `  Programm: ${JSON.stringify(log)}\n  Modul:    ${JSON.stringify(list.protokoll)}`);
    const page = path.join(work, 'uebersicht.html');
    fs.rmSync(page, { force: true });
    run(['--kursliste', file, '--uebersicht', page]);
    sameBytes(`classList ${what}: --uebersicht`, fs.readFileSync(page), list.uebersicht);
  }

  phase('no document');
  // pointsEntry: the value of an accepted entry, null for none, or a reason.
  for (const [typed, value] of [['7', 7], [' 07 ', 7], ['15', 15], ['', null], [null, null], [undefined, null],
    ['16', 'grund'], ['x', 'grund'], ['1,5', 'grund'], ['-1', 'grund'], ['\u0661', 'grund']]) {
    const got = core.pointsEntry(typed);
    const ok = value === 'grund' ? typeof got.grund === 'string' && got.grund.length > 0 && !('wert' in got)
      : got.wert === value && !('grund' in got);
    if (!ok) fail(`pointsEntry ${JSON.stringify(typed)}`, `  ${JSON.stringify(got)}`);
  }

  // visibleText: a name as the program's text output shows it (its first line
  // ends with the document's name).
  for (const name of ['Mathematik', 'A\u0008\u001b[31m\u2028B', '\u202eKISUM', 'Ma\tthe\u00ad \ufeffé\u0085']) {
    const d = JSON.parse(fs.readFileSync(path.join(sourceDir, 'examples/mss2014-beispiel.json'), 'utf8'));
    d.name = name;
    const file = path.join(work, 'name.json');
    fs.writeFileSync(file, JSON.stringify(d));
    const first = run([file]).stdout.toString('utf8').split('\n')[0];
    const shown = core.visibleText(name);
    if (!first.endsWith(': ' + shown))
      fail(`visibleText ${JSON.stringify(name)}`, `  ${JSON.stringify(shown)}\n  ${JSON.stringify(first)}`);
  }

  // Bytes that are no document of today's rules: an error line that names the file.
  for (const [name, bytes] of [
    ['leer.dat', new Uint8Array()],
    ['record.dat', new Uint8Array(424).fill(7)],
    ['anderes.json', new Uint8Array(Buffer.from('{"a":1}'))],
  ]) {
    const line = core.evaluate(bytes, name);
    if (line !== `{"datei":${JSON.stringify(name)},"regelwerk":null,"fehler":${JSON.stringify(JSON.parse(line).fehler)}}`
      || JSON.parse(line).fehler.length !== 1)
      fail(`evaluate ${name}`, `  keine Fehlerzeile: ${line}`);
  }

  fs.rmSync(work, { recursive: true, force: true });
  if (failures) {
    console.error(`${failures} Abweichungen`);
    process.exit(1);
  }
  console.log(`Modul ${core.version()} = Programm: evaluate, plan, planView, convert, report, newDocument, normalize, explain, pointsEntry, view, save, classView, classList, visibleText`);
}

main().catch((e) => {
  console.error(e);
  fs.rmSync(work, { recursive: true, force: true });
  process.exit(1);
});
