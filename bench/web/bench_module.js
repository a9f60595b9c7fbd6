// SPDX-License-Identifier: GPL-3.0-or-later
// evaluate() of the WebAssembly module under Node, per document: every
// document of FOLDER once per round, ROUNDS rounds after one round of warm-up;
// prints the median round's microseconds per document (as bench_web_native
// does for the native core) and the module's size.
//
// node bench_module.js MODULE FOLDER [ROUNDS]
'use strict';

const fs = require('fs');
const path = require('path');

async function main() {
  const [modulePath, folder, roundsText] = process.argv.slice(2);
  const rounds = Number(roundsText || 7);
  const core = await require(path.resolve(modulePath))();
  const docs = fs
    .readdirSync(folder)
    .sort()
    .map((f) => [f, new Uint8Array(fs.readFileSync(path.join(folder, f)))]);
  let bytesOut = 0;
  const round = () => {
    const start = process.hrtime.bigint();
    for (const [name, bytes] of docs) bytesOut += core.evaluate(bytes, name).length;
    return Number(process.hrtime.bigint() - start) / 1000 / docs.length;
  };
  round();
  const times = Array.from({ length: rounds }, round).sort((a, b) => a - b);
  const median = times[Math.floor(times.length / 2)];
  console.log(`module ${docs.length} Dokumente, ${rounds} Runden: ${median.toFixed(1)} µs je Dokument `
    + `(min ${times[0].toFixed(1)}, max ${times[times.length - 1].toFixed(1)}); `
    + `${fs.statSync(modulePath).size} Bytes; ${bytesOut} Zeichen`);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
