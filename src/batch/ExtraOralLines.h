// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace zensoria::batch {

// `zensoria-auswertung --json --zusatzpruefung fileName` for the bytes of a
// document of today's rules: its line without the newline; a document that
// cannot be evaluated gives the line it gives without the option, and bytes
// that are no document the line saying so.
std::string documentExtraOralJsonLine(std::string_view bytes, std::string_view fileName);

} // namespace zensoria::batch
