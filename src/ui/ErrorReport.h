// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/qt/Dialogs.h"

#include <QString>
#include <functional>

namespace zensoria {

using namespace Qt::Literals::StringLiterals;

// The title that captions the plain message and the error report.
inline const QString &applicationTitle()
{
    static const QString title = u"Zensoria"_s;
    return title;
}

// The text the error report shows: the failure's own text with a full stop
// added when it has none.
QString errorReportText(const QString &text);

// The application's standard error report for a failure's text: an error box
// with errorReportText(text), captioned with the application title.
void showErrorReport(Dialogs &dialogs, const QString &text);

// The application's standard error report around a handler. Every window handler runs inside
// it: whatever the handler throws ends that handler and is shown in an error
// box captioned with the application title; the program goes on. Nothing a
// handler throws ever reaches Qt's event loop.
void runGuarded(Dialogs &dialogs, const std::function<void()> &handler);

} // namespace zensoria
