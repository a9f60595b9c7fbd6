// SPDX-License-Identifier: GPL-3.0-or-later
// The module's functions for JavaScript: each one hands the bytes to the
// same function of the core that zensoria-auswertung calls and gives back
// what it gives, unchanged.

#include <emscripten/bind.h>

#include <string>

namespace {

std::string version()
{
    return ZENSORIA_VERSION;
}

} // namespace

EMSCRIPTEN_BINDINGS(zensoria_core)
{
    emscripten::function("version", &version);
}
