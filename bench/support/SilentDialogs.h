// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/qt/Dialogs.h"

namespace zensoria::bench {

// Answers no and keeps nothing, so repeated runs do not pile up a log.
class SilentDialogs : public Dialogs {
public:
    bool ask(const QString &, const QString &) override { return false; }
    void message(const QString &) override { }
    void errorBox(const QString &, const QString &) override { }
};

} // namespace zensoria::bench
