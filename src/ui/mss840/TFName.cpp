// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mss840/TFName.h"

#include "ui/mss840/SecondaryWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

namespace {
constexpr QPoint kPosition(337, 244);
constexpr QSize kOuterSize(273, 176);
} // namespace

TFName::TFName(QWidget *mainWindow) : SecondaryWindow(mainWindow)
{
    setObjectName(u"FName"_s);
    QWidget *form = secondarywindow::setUp(this, u"Namen eingeben"_s, kPosition, kOuterSize);

    Lname = new QLabel(u"Bitte geben Sie Ihren Namen für die HTML-Seite ein"_s, form);
    Lname->setObjectName(u"Lname"_s);
    Lname->setGeometry(8, 24, 245, 13);
    secondarywindow::growToFit(Lname);
    // A font too wide for one line within the window breaks the request into
    // two lines, which still end above the name field.
    const int room = kOuterSize.width() - 2 * 8;
    if (Lname->width() > room) {
        Lname->setWordWrap(true);
        Lname->setGeometry(8, 24, room, Lname->heightForWidth(room));
    }

    Ename = new QLineEdit(u"Ihr Name"_s, form);
    Ename->setObjectName(u"Ename"_s);
    Ename->setAccessibleName(u"Name für die HTML-Seite"_s);
    Ename->setGeometry(24, 56, 217, 21);

    Bok = new QPushButton(u"Weiter"_s, form);
    Bok->setObjectName(u"Bok"_s);
    Bok->setGeometry(24, 96, 75, 25);
    Bok->setDefault(true);
    connect(Bok, &QPushButton::clicked, this, &TFName::BokClick);

    Bzurueck = new QPushButton(u"Zurück"_s, form);
    Bzurueck->setObjectName(u"Bzurueck"_s);
    Bzurueck->setGeometry(136, 96, 75, 25);
    connect(Bzurueck, &QPushButton::clicked, this, &TFName::BzurueckClick);

    setTabOrder(Ename, Bok);
    setTabOrder(Bok, Bzurueck);
    hide();
}

QWidget *TFName::firstControl() const
{
    return Ename;
}

QString TFName::name() const
{
    return Ename->text();
}

void TFName::BokClick()
{
    // Back to the main window as "Zurück" does, then the export.
    BzurueckClick();
    emit weiter();
}

// Enter presses the default button "Weiter", wherever the focus is, except
// on "Zurück" itself, which Enter then presses (as on a classic form).
void TFName::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        if (focusWidget() == Bzurueck)
            Bzurueck->click();
        else
            Bok->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace zensoria
