// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace zensoria::base {

// The entity of "&", "<", ">" and the double quote; nullptr for every other
// character, which an HTML text keeps unchanged.
const char *htmlEntity(char32_t code);
// A UTF-8 text as HTML text.
std::string htmlEscaped(std::string_view text);

} // namespace zensoria::base
