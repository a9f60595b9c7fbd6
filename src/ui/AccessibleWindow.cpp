// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AccessibleWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

namespace {

// Asked for each class of the object from the most derived one up: only
// where the chain reaches QWidget itself is the object a plain widget.
QAccessibleInterface *plainWindow(const QString &className, QObject *object)
{
    if (className != u"QWidget")
        return nullptr;
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget || !widget->isWindow())
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

} // namespace

void announcePlainWindowsAsWindows()
{
    static const bool installed = [] {
        QAccessible::installFactory(plainWindow);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace zensoria
