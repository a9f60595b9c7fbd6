// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/qt/Dialogs.h"

#include <QMessageBox>
#include <memory>

namespace zensoria {

// The three dialogs as modal message boxes, parented to whichever window is
// active so they stay on top of it.
class MessageBoxDialogs : public Dialogs {
public:
    // Stop icon, Yes and No, the given caption.
    bool ask(const QString &text, const QString &caption) override;
    // OK only, captioned with the application title.
    void message(const QString &text) override;
    // Stop icon, OK, the given caption.
    void errorBox(const QString &text, const QString &caption) override;

    // The boxes as ask(), message() and errorBox() run them. Every question
    // the program asks replaces or discards something (a file, the points),
    // so "Nein" is its default button and Escape answers "Nein" too: Enter
    // never destroys data by accident.
    static std::unique_ptr<QMessageBox> questionBox(const QString &text, const QString &caption);
    static std::unique_ptr<QMessageBox> messageBox(const QString &text);
    static std::unique_ptr<QMessageBox> errorReportBox(const QString &text, const QString &caption);
};

} // namespace zensoria
