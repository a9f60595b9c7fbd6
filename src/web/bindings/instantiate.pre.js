// SPDX-License-Identifier: GPL-3.0-or-later
// The module carries its wasm inside as a data: address. The loader of this
// emscripten would fetch that address first, which a page that allows no
// connection (`connect-src 'none'`) blocks with an error in the console
// before the loader falls back to decoding it. Here the module compiles the
// bytes it carries at once, without a fetch. A caller's own instantiateWasm
// stays.
if (!Module['instantiateWasm'] && !Module['wasmBinary']) {
  Module['instantiateWasm'] = function (imports, receiveInstance) {
    WebAssembly.instantiate(getBinary(wasmBinaryFile), imports).then(function (result) {
      receiveInstance(result['instance'], result['module']);
    }, function (reason) {
      abort(reason);
    });
    return {};
  };
}
