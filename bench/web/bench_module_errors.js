// SPDX-License-Identifier: GPL-3.0-or-later
// The module under a long run of refused calls: CALLS (default 10^6) calls of
// each kind the module refuses (tests/web/refused_calls.js), then version()
// and evaluate() must still answer as before. Prints, per kind, the
// microseconds per call, how far the stack moved (0) and how much the heap grew.
//
// node bench_module_errors.js MODULE SOURCE_DIR [CALLS]
'use strict';

const fs = require('fs');
const path = require('path');
const { refusedCalls } = require('../../tests/web/refused_calls.js');

async function main() {
  const [modulePath, sourceDir, callsText] = process.argv.slice(2);
  const calls = Number(callsText || 1e6);
  const core = await require(path.resolve(modulePath))();
  const doc = new Uint8Array(fs.readFileSync(path.join(sourceDir, 'examples', 'mss2014-beispiel.json')));
  const version = core.version();
  const line = core.evaluate(doc, 'a.json');
  let broken = 0;
  for (const [what, call] of refusedCalls(doc)) {
    const stack = core.stackSave();
    const heap = core.HEAPU8.length;
    let refused = 0;
    const start = process.hrtime.bigint();
    for (let i = 0; i < calls; ++i) {
      try {
        call(core);
      } catch (e) {
        refused += 1;
      }
    }
    const micros = Number(process.hrtime.bigint() - start) / 1000 / calls;
    const answers = core.version() === version && core.evaluate(doc, 'a.json') === line;
    broken += answers && refused === calls ? 0 : 1;
    console.log(`${what}: ${refused} von ${calls} abgelehnt, ${micros.toFixed(2)} µs je Aufruf, `
      + `Stack ${stack - core.stackSave()} Bytes, Speicher +${(core.HEAPU8.length - heap) >> 10} KiB, `
      + `danach ${answers ? 'antwortet das Modul' : 'ANTWORTET DAS MODUL NICHT'}`);
  }
  process.exit(broken ? 1 : 0);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
