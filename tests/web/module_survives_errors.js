// SPDX-License-Identifier: GPL-3.0-or-later
// The WebAssembly module survives what it refuses: every call that throws
// leaves the module's stack as it was (a call that threw from inside the module
// used to leave its frame behind, until after some tens of thousands of them
// every call failed), and the module still answers after a loop of them; a
// string argument with a lone surrogate gives the line the program gives for
// a file name whose byte is no UTF-8. The loop of 10^6 calls of each is
// bench/web/bench_module_errors.js.
//
// node module_survives_errors.js MODULE PROGRAM SOURCE_DIR [CALLS]
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');
const { refusedCalls } = require('./refused_calls.js');

const [modulePath, program, sourceDir, callsText] = process.argv.slice(2);
if (!sourceDir) {
  console.error('Aufruf: node module_survives_errors.js MODULE PROGRAM SOURCE_DIR [CALLS]');
  process.exit(2);
}
const calls = Number(callsText || 2000);

let failures = 0;
function fail(what, detail) {
  failures += 1;
  console.error(`FEHLER ${what}\n  ${detail}\n`);
}

async function main() {
  const core = await require(path.resolve(modulePath))();
  const doc = new Uint8Array(fs.readFileSync(path.join(sourceDir, 'examples', 'mss2014-beispiel.json')));
  const version = core.version();
  const line = core.evaluate(doc, 'a.json');

  for (const [what, call] of refusedCalls(doc)) {
    const stack = core.stackSave ? core.stackSave() : -1;
    let thrown = null;
    try {
      call(core);
    } catch (e) {
      thrown = e;
    }
    if (!(thrown instanceof Error) || !thrown.message) fail(what, `kein Error mit Text: ${thrown}`);
    for (let i = 1; i < calls; ++i) {
      try {
        call(core);
      } catch (e) {
        // refused, as the first time
      }
    }
    // The module's stack pointer (Calls.js uses stackSave, so the module hands it out).
    if (!core.stackSave) fail(what, 'das Modul gibt stackSave() nicht heraus');
    else if (core.stackSave() !== stack)
      fail(what, `der Stack steht nach ${calls} Aufrufen um ${stack - core.stackSave()} Bytes tiefer`);
    if (core.version() !== version || core.evaluate(doc, 'a.json') !== line)
      fail(what, `nach ${calls} Aufrufen antwortet das Modul nicht mehr wie vorher`);
  }

  // A lone surrogate becomes U+FFFD: the line of the program for a file name
  // with one byte that is no UTF-8 in its place; a pair stays one character.
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'zensoria-surrogates-'));
  for (const [name, bytes] of [
    ['a\ud800b.json', Buffer.from('a\xffb.json', 'latin1')],
    ['a\udc00b.json', Buffer.from('a\xffb.json', 'latin1')],
    ['\udc00\ud800.json', Buffer.from('\xff\xff.json', 'latin1')],
    ['x\ud83d\ude00.json', Buffer.from('x\ud83d\ude00.json', 'utf8')],
  ]) {
    const folder = fs.mkdtempSync(path.join(work, 'f'));
    fs.writeFileSync(Buffer.concat([Buffer.from(folder + '/'), bytes]), doc);
    // The file's name as its bytes (an argument from Node would be UTF-8).
    const r = spawnSync('sh', ['-c', 'exec "$0" --json *', path.resolve(program)], { cwd: folder });
    const native = r.stdout.toString('utf8').replace(/\n$/, '');
    const got = core.evaluate(doc, name);
    if (got !== native) fail(`evaluate ${JSON.stringify(name)}`, `Modul ${got.slice(0, 60)}\n  Programm ${native.slice(0, 60)}`);
  }
  fs.rmSync(work, { recursive: true, force: true });
  const refusal = core.pointsEntry('\udc00x').grund;
  if (!refusal || !refusal.startsWith('„\ufffdx“')) fail('pointsEntry "\\udc00x"', `${refusal}`);

  if (failures) {
    console.error(`${failures} Fehler`);
    process.exit(1);
  }
  console.log(`Modul ${version}: ${refusedCalls(doc).length} abgelehnte Aufrufe je ${calls}-mal, der Stack unverändert; `
    + 'einzelne Surrogate als U+FFFD wie im Programm');
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
