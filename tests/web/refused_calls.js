// SPDX-License-Identifier: GPL-3.0-or-later
// Every kind of call the module refuses with an Error, for its test
// (module_survives_errors.js) and its benchmark (bench/web/bench_module_errors.js):
// options the command line refuses, rules it does not know, values that are
// no bytes or no text.
'use strict';

function refusedCalls(doc) {
  return [
    ['plan: kein gültiges Ziel', (core) => core.plan(doc, 'a.json', 'x', '13')],
    ['plan: keine gültige Gruppe', (core) => core.plan(doc, 'a.json', '2,5', 'x')],
    ['planView: keine gültige Gruppe', (core) => core.planView(doc, 'a.json', '2,5', '')],
    ['convert: unbekannte Regeln', (core) => core.convert(doc, 'mss840')],
    ['newDocument: unbekannte Regeln', (core) => core.newDocument('x')],
    ['evaluate(null)', (core) => core.evaluate(null, 'a.json')],
    ['report: kein Uint8Array', (core) => core.report('{}')],
    ['explain: kein Uint8Array', (core) => core.explain([1, 2])],
    ['normalize: kein Uint8Array', (core) => core.normalize(undefined)],
    ['extraOral: kein Uint8Array', (core) => core.extraOral({ length: 3 }, 'a.json')],
    ['pointsEntry: kein Text', (core) => core.pointsEntry(5)],
    ['evaluate: Dateiname kein Text', (core) => core.evaluate(doc, null)],
    ['plan: Ziel kein Text', (core) => core.plan(doc, 'a.json', 7, '13')],
  ];
}

module.exports = { refusedCalls };
