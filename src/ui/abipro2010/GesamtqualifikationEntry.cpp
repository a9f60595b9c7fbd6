// SPDX-License-Identifier: GPL-3.0-or-later
#include "GesamtqualifikationEntry.h"

#include "GesamtqualifikationWindow.h"
#include "WindowDialogs.h"

#include "abipro2010/DocumentFile.h"
#include "base/qt/FileAccess.h"
#include "batch/DocumentFiles.h"

#include <QApplication>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

namespace {

// Makes, shows and closes the document windows for callers that know nothing of their
// construction. Both ways to a window pass through makeWindow, which sets it to delete itself on
// closing, and through this fallback to the standard dialogs. A window is shown only once it has a
// document: after the rules are chosen, or after its file has loaded.
WindowDialogs &orStandard(WindowDialogs *windowDialogs)
{
    return windowDialogs ? *windowDialogs : StandardWindowDialogs::instance();
}

GesamtqualifikationWindow *makeWindow(Dialogs &dialogs, WindowDialogs &windowDialogs)
{
    auto *window = new GesamtqualifikationWindow(dialogs, windowDialogs);
    window->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}

} // namespace

GesamtqualifikationWindow *newGesamtqualifikationDocument(Dialogs &dialogs, QWidget *near, WindowDialogs *windowDialogs)
{
    const std::optional<abipro2010::Rules> rules =
        orStandard(windowDialogs).chooseRules(near, u"Welche Regeln gelten für das neue Dokument?"_s);
    if (!rules)
        return nullptr;
    GesamtqualifikationWindow *window = makeWindow(dialogs, orStandard(windowDialogs));
    window->newDocument(*rules);
    window->show();
    return window;
}

bool isGesamtqualifikationFile(const QString &path)
{
    return batch::documentRulesOfFile(path).has_value();
}

GesamtqualifikationWindow *openGesamtqualifikationFile(
    const QString &path, Dialogs &dialogs, WindowDialogs *windowDialogs)
{
    GesamtqualifikationWindow *window = makeWindow(dialogs, orStandard(windowDialogs));
    // openFile has already reported the failure. The window was never shown or closed, so its
    // delete-on-close doesn't apply and it is deleted here.
    if (!window->openFile(path)) {
        delete window;
        return nullptr;
    }
    window->show();
    return window;
}

bool closeAllGesamtqualifikationWindows()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *widget : windows) {
        auto *window = qobject_cast<GesamtqualifikationWindow *>(widget);
        // close() returns false when the window's closeEvent ignores the event. Windows closed
        // before that stay closed. Hidden windows are passed over without a question.
        if (window && window->isVisible() && !window->close())
            return false;
    }
    return true;
}

} // namespace zensoria
