// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zensoria::base {

// A text for the terminal with every control character shown as an escape
// ("\n", "\r", "\t", "\x1b"; "\u202e" for the invisible format characters
// that reorder, hide or break text, and the line and paragraph separators),
// so that a name from a data file or a file name can neither begin a line of
// its own nor steer the terminal. A byte that is not UTF-8 shows as "\xff".
// Everything a user can put into a name is shown through this one masking.
std::string visibleText(std::string_view bytes);

// visibleText() of at most `characters` characters, and "…" when that cuts
// it, never inside an escape: the form of a name in a table column, whose
// width stays bounded however long the name is and however many of its
// characters are escapes (a message quotes a name shortened the same way).
std::string visibleText(std::string_view bytes, std::size_t characters);

// Whether visibleText() shows the character as an escape.
bool isMaskedCharacter(char32_t code);

} // namespace zensoria::base
