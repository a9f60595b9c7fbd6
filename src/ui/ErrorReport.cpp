// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ErrorReport.h"

#include "base/qt/Failure.h"

#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

QString errorReportText(const QString &text)
{
    return text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.');
}

void showErrorReport(Dialogs &dialogs, const QString &text)
{
    dialogs.errorBox(errorReportText(text), applicationTitle());
}

void runGuarded(Dialogs &dialogs, const std::function<void()> &handler)
{
    QString text;
    try {
        handler();
        return;
    } catch (const Failure &f) {
        text = f.text();
    } catch (const std::exception &e) {
        text = QString::fromUtf8(e.what());
    } catch (...) {
        text = u"Unbekannter Fehler"_s;
    }
    // Shown outside the catch blocks, so a failure inside the box itself
    // cannot meet a half-unwound exception.
    try {
        showErrorReport(dialogs, text);
    } catch (...) {
        // The report is the last stop; there is nobody left to tell.
    }
}

} // namespace zensoria
