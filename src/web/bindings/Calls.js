// SPDX-License-Identifier: GPL-3.0-or-later
// The module's functions as JavaScript calls them (appended to the module with
// --post-js, inside its factory): once the bindings are registered, each one is
// wrapped so that
//  - a refusal, which the binding returns as an Error object (Bindings.cpp:
//    bind<&f>() and refuse()), is thrown here, in the caller's frame, and not
//    from inside the module, where a throw would leave the module's stack
//    frames behind;
//  - should anything else be thrown from inside (a value the bindings do not
//    check), the module's stack pointer is set back to where the call began;
//  - every string argument with a lone surrogate, which UTF-8 cannot hold, has
//    U+FFFD in its place, as TextEncoder writes it (and as the program shows a
//    file name's byte that is no UTF-8).
/* global Module, addOnPostRun, stackSave, stackRestore */
addOnPostRun(function () {
  'use strict';
  var surrogate = /[\uD800-\uDFFF]/;
  var replacement = String.fromCharCode(0xfffd); // U+FFFD, the file kept ASCII
  function wellFormed(text) {
    if (typeof text !== 'string' || !surrogate.test(text)) return text;
    var out = '';
    for (var i = 0; i < text.length; ++i) {
      var c = text.charCodeAt(i);
      if (c >= 0xd800 && c <= 0xdbff && i + 1 < text.length) {
        var next = text.charCodeAt(i + 1);
        if (next >= 0xdc00 && next <= 0xdfff) {
          out += text[i] + text[i + 1];
          ++i;
          continue;
        }
      }
      out += c >= 0xd800 && c <= 0xdfff ? replacement : text[i];
    }
    return out;
  }
  Object.keys(Module).forEach(function (name) {
    var binding = Module[name];
    // The functions of EMSCRIPTEN_BINDINGS: embind gives each its argCount.
    if (typeof binding !== 'function' || binding.argCount === undefined) return;
    Module[name] = function () {
      var args = Array.prototype.map.call(arguments, wellFormed);
      var stack = stackSave();
      var result;
      try {
        result = binding.apply(null, args);
      } catch (e) {
        stackRestore(stack);
        throw e;
      }
      if (result instanceof Error) throw result;
      return result;
    };
  });
});
