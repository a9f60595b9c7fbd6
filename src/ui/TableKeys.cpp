// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TableKeys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPalette>

namespace zensoria {

namespace {

QColor mixed(const QColor &a, const QColor &b, double share)
{
    return QColor::fromRgbF(float(a.redF() * share + b.redF() * (1 - share)),
        float(a.greenF() * share + b.greenF() * (1 - share)), float(a.blueF() * share + b.blueF() * (1 - share)));
}

// Strg+Tab and Strg+Umschalt+Tab leave the table as Tab and Umschalt+Tab do
// (the keys that leave a control which takes Tab itself). Without the focus
// the chosen cell is drawn in a pale tint of the selection colour.
class TableKeys : public QObject {
public:
    explicit TableKeys(QAbstractItemView *view) : QObject(view), m_view(view), m_focused(view->palette())
    {
        m_unfocused = m_focused;
        const QColor highlight = m_focused.color(QPalette::Active, QPalette::Highlight);
        const QColor base = m_focused.color(QPalette::Active, QPalette::Base);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            m_unfocused.setColor(group, QPalette::Highlight, mixed(highlight, base, 0.3));
            m_unfocused.setColor(group, QPalette::HighlightedText, m_focused.color(group, QPalette::Text));
        }
        view->setPalette(view->hasFocus() ? m_focused : m_unfocused);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            // An editor in a cell has the focus within the table.
            const bool within = event->type() == QEvent::FocusIn || m_view->isAncestorOf(QApplication::focusWidget());
            m_view->setPalette(within ? m_focused : m_unfocused);
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (!tab || !(mods & Qt::ControlModifier))
            return false;
        const bool back = key->key() == Qt::Key_Backtab || (mods & Qt::ShiftModifier);
        QKeyEvent plain(
            QEvent::KeyPress, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        QCoreApplication::sendEvent(watched, &plain);
        return true;
    }

private:
    QAbstractItemView *m_view;
    QPalette m_focused;
    QPalette m_unfocused;
};

} // namespace

void useDesktopTableKeys(QAbstractItemView *view)
{
    view->setTabKeyNavigation(false);
    view->installEventFilter(new TableKeys(view));
}

} // namespace zensoria
