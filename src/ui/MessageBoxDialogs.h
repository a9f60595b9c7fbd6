// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheet/Dialogs.h"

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
};

} // namespace zensoria
