// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <string>

namespace zensoria::base {

// A failure whose German text (UTF-8) is complete and meant for the user:
// thrown by the parts in standard C++, caught where a front end tells the user.
class TextFailure : public std::exception {
public:
    explicit TextFailure(std::string text) : m_text(std::move(text)) { }
    const std::string &utf8() const noexcept { return m_text; }
    const char *what() const noexcept override { return m_text.c_str(); }

private:
    std::string m_text;
};

} // namespace zensoria::base
