// SPDX-License-Identifier: GPL-3.0-or-later
// For developing the page only, never shipped: the interface of Zensoria's
// core module, answered by stub-server.py (which asks zensoria-auswertung).
var ZensoriaCore = function () {
  const toB64 = (u8) => { let s = ''; for (const b of u8) s += String.fromCharCode(b); return btoa(s); };
  const fromB64 = (t) => Uint8Array.from(atob(t), (c) => c.charCodeAt(0));
  const call = (fn, ...args) => {
    const x = new XMLHttpRequest();
    x.open('POST', '/call', false);
    x.send(JSON.stringify({ fn, args: args.map((a) => (a instanceof Uint8Array ? { b64: toB64(a) } : a)) }));
    const v = JSON.parse(x.responseText).value;
    if (v && typeof v === 'object' && v.b64 !== undefined) return fromB64(v.b64);
    if (v && typeof v === 'object' && v.bytes && v.bytes.b64 !== undefined) return { bytes: fromB64(v.bytes.b64) };
    return v;
  };
  const names = ['version', 'evaluate', 'plan', 'planView', 'convert', 'report', 'newDocument', 'normalize', 'explain', 'pointsEntry'];
  const o = {};
  for (const n of names) o[n] = (...a) => call(n, ...a);
  return Promise.resolve(o);
};
