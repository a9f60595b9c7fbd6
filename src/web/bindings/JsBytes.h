// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Bytes between JavaScript's Uint8Array and the core's std::string, each way
// one copy, and the core's UTF-8 texts as JavaScript strings.

#include <emscripten/val.h>

#include <string>
#include <string_view>

namespace zensoria::web {

// The bytes of a Uint8Array (or of any array of numbers 0..255), at most
// `limit` of them from its start.
std::string bytesFrom(const emscripten::val &array, std::size_t limit);
// A new Uint8Array holding a copy of the bytes.
emscripten::val uint8Array(std::string_view bytes);
// A JavaScript string of UTF-8 text, decoded by the engine's TextDecoder
// straight from the module's memory.
emscripten::val jsString(std::string_view utf8);

} // namespace zensoria::web
