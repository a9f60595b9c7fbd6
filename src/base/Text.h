// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Small text helpers over UTF-8, so that every text is built by plain
// concatenation: no user text is ever read as a format.
namespace zensoria::base {

using Texts = std::vector<std::string>;

std::string join(const Texts &texts, std::string_view separator);
// Split at every `separator`; an empty text gives one empty part.
Texts split(std::string_view text, char separator);
// Padded with spaces to `width` UTF-16 units (never cut).
std::string leftJustified(std::string_view text, std::size_t width);
std::string rightJustified(std::string_view text, std::size_t width, char fill = ' ');
// Without trailing spaces.
std::string trimmedRight(std::string text);

} // namespace zensoria::base
