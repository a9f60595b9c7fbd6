// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zensoria {

// The three modal dialogs the logic needs of whoever shows it: the windows
// answer with message boxes, the tests and the command line with a script.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Question with a stop icon and the buttons Yes and No; true means Yes.
    virtual bool ask(const QString &text, const QString &caption) = 0;
    // Plain message with one OK button, captioned with the application title.
    virtual void message(const QString &text) = 0;
    // Error box with a stop icon and one OK button.
    virtual void errorBox(const QString &text, const QString &caption) = 0;
};

} // namespace zensoria
