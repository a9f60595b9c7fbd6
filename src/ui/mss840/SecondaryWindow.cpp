// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mss840/SecondaryWindow.h"

#include "ui/ContentScrollArea.h"
#include "ui/OuterSizeKeeper.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

// Leads the user of a secondary window back to the main one and gives such windows their common
// frame. Escape and close requests both end in BzurueckClick, while every show event moves the
// focus to what the subclass names in firstControl. The free functions stand apart from the class:
// setUp takes any widget, dresses it and hands back an empty form for its controls.
SecondaryWindow::SecondaryWindow(QWidget *mainWindow) : QWidget(nullptr), mainWindow_(mainWindow)
{
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &SecondaryWindow::BzurueckClick);
}

void SecondaryWindow::BzurueckClick()
{
    hide();
    if (mainWindow_)
        mainWindow_->show();
}

void SecondaryWindow::closeEvent(QCloseEvent *event)
{
    // An accepted close event would let Qt close the window itself; refused, it leaves the hiding
    // to BzurueckClick, which also brings up the main window.
    event->ignore();
    BzurueckClick();
}

void SecondaryWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    focusFirstControl();
}

void SecondaryWindow::focusFirstControl()
{
    QWidget *w = firstControl();
    if (!w)
        return;
    w->setFocus(Qt::TabFocusReason);
    // As if the user had tabbed there: a field's text is selected, ready to be typed over.
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->selectAll();
}

} // namespace zensoria

namespace zensoria::secondarywindow {

QWidget *setUp(QWidget *window, const QString &caption, QPoint position, QSize outerSize)
{
    // No Qt::WindowCloseButtonHint and no Qt::WindowSystemMenuHint: the user
    // leaves a secondary window only through its own buttons.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    window->setWindowTitle(caption);
    window->setFont(formFont());

    auto *form = new FormArea;
    form->setObjectName(u"form"_s);
    auto *area = new ContentScrollArea(form, window);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    new OuterSizeKeeper(window, position, outerSize, area);
    return form;
}

QFont formFont()
{
    QFont font;
    font.setFamilies({u"MS Sans Serif"_s, u"Microsoft Sans Serif"_s, u"Arial"_s, u"Liberation Sans"_s, u"Nimbus Sans"_s,
        u"DejaVu Sans"_s});
    // Pixels, not points, so the text does not grow with the screen's DPI while the controls stay
    // at fixed coordinates.
    font.setPixelSize(11);
    return font;
}

// Needs text, font and geometry set beforehand. The top left corner stays: a label of 80 x 13 that
// needs 95 x 13 grows 15 pixels to the right.
void growToFit(QLabel *label)
{
    const QSize needed = label->sizeHint();
    QRect r = label->geometry();
    if (needed.width() > r.width())
        r.setWidth(needed.width());
    if (needed.height() > r.height())
        r.setHeight(needed.height());
    label->setGeometry(r);
}

} // namespace zensoria::secondarywindow
