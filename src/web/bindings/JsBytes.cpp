// SPDX-License-Identifier: GPL-3.0-or-later
#include "JsBytes.h"

#include <algorithm>

namespace zensoria::web {

std::string bytesFrom(const emscripten::val &array, std::size_t limit)
{
    const std::size_t size = std::min(array["length"].as<std::size_t>(), limit);
    std::string bytes(size, '\0');
    if (size > 0) {
        // A view of the string's memory, filled by JavaScript in one call.
        emscripten::val view(emscripten::typed_memory_view(size, reinterpret_cast<unsigned char *>(bytes.data())));
        view.call<void>(
            "set", size < array["length"].as<std::size_t>() ? array.call<emscripten::val>("subarray", 0, size) : array);
    }
    return bytes;
}

emscripten::val uint8Array(std::string_view bytes)
{
    const emscripten::val view(
        emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char *>(bytes.data())));
    // The constructor copies: the view's memory may move when the heap grows.
    return emscripten::val::global("Uint8Array").new_(view);
}

emscripten::val jsString(std::string_view utf8)
{
    static const emscripten::val decoder = emscripten::val::global("TextDecoder").new_();
    const emscripten::val view(
        emscripten::typed_memory_view(utf8.size(), reinterpret_cast<const unsigned char *>(utf8.data())));
    return decoder.call<emscripten::val>("decode", view);
}

} // namespace zensoria::web
