// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mss840/TFReadMe.h"

#include "ui/mss840/ReadMeTexts.h"
#include "ui/mss840/SecondaryWindow.h"

#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

namespace {

// Builds the read-me window and switches its three texts, which share one rectangle, by hiding two
// and showing one. What is shown is recorded in two places that each switch has to keep in step:
// the hidden flags of the texts and the caption of Bwechsel. The caption names the text that the
// next press of Bwechsel brings up, so it doubles as the state that pBBeachten() reads. MBeachten
// stands outside this pair and leaves the caption alone.
constexpr QPoint kPosition(196, 128);
constexpr QSize kOuterSize(696, 480);
// These captions are compared as well as displayed, so the button must carry one of exactly these
// two strings.
const QString kFunktionen = u"Funktionen"_s;
const QString kReadMe = u"Read Me"_s;

QPlainTextEdit *textArea(QWidget *parent, const QString &name, const QString &text)
{
    auto *area = new QPlainTextEdit(parent);
    area->setObjectName(name);
    area->setPlainText(text);
    // Must come before the interaction flags: setReadOnly() sets flags of its own and would drop
    // the keyboard selection if called later.
    area->setReadOnly(true);
    // Read-only, but still reachable with the keyboard and scrollable from it.
    area->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    area->setFocusPolicy(Qt::StrongFocus);
    area->setTabChangesFocus(true);
    area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setGeometry(8, 8, 481, 425); // all three share this place
    return area;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    return b;
}

} // namespace

TFReadMe::TFReadMe(QWidget *mainWindow) : SecondaryWindow(mainWindow)
{
    setObjectName(u"FReadMe"_s);
    QWidget *form =
        secondarywindow::setUp(this, u"Informationen zur Benutzung des Programmes"_s, kPosition, kOuterSize);

    MReadMe = textArea(form, u"MReadMe"_s, readMeText());
    MFunktionen = textArea(form, u"MFunktionen"_s, functionsText());
    MBeachten = textArea(form, u"MBeachten"_s, beachtenText());
    // A child not hidden explicitly appears together with its window, and the text created last
    // would cover the others.
    MFunktionen->hide();
    MBeachten->hide();
    MReadMe->setAccessibleName(u"Informationen"_s);
    MFunktionen->setAccessibleName(u"Funktionen"_s);
    MBeachten->setAccessibleName(u"Zu Beachten"_s);

    Bzurueck = button(form, u"Bzurueck"_s, u"Zurück"_s, QRect(512, 24, 105, 25));
    Bwechsel = button(form, u"Bwechsel"_s, kFunktionen, QRect(512, 72, 105, 41));
    BBeachten = button(form, u"BBeachten"_s, u"Zu Beachten!!"_s, QRect(512, 128, 105, 41));
    connect(Bzurueck, &QPushButton::clicked, this, &TFReadMe::BzurueckClick);
    connect(Bwechsel, &QPushButton::clicked, this, &TFReadMe::pBBeachten);
    connect(BBeachten, &QPushButton::clicked, this, &TFReadMe::pBBeachtenClick);

    // Qt skips hidden widgets when tabbing, so this one chain serves whichever text is shown.
    setTabOrder(MReadMe, Bzurueck);
    setTabOrder(Bzurueck, Bwechsel);
    setTabOrder(Bwechsel, MFunktionen);
    setTabOrder(MFunktionen, BBeachten);
    setTabOrder(BBeachten, MBeachten);
    hide();
}

// "Hidden" means the text's own flag, not whether it is on the screen: the
// window itself may still be hidden when this is asked.
QWidget *TFReadMe::firstControl() const
{
    for (QPlainTextEdit *text : {MReadMe, MFunktionen, MBeachten})
        if (!text->isHidden())
            return text;
    return Bzurueck;
}

void TFReadMe::openInformationen()
{
    show();
    // If MFunktionen was the last text shown, it stays, and so does its caption "Read Me".
    if (!MBeachten->isHidden()) {
        MBeachten->hide();
        MReadMe->show();
        Bwechsel->setText(kFunktionen);
    }
    focusFirstControl();
}

void TFReadMe::openBeachten()
{
    MFunktionen->hide();
    MReadMe->hide();
    MBeachten->show();
    show();
    focusFirstControl();
}

void TFReadMe::pBBeachten()
{
    MBeachten->hide();
    // Coming from MBeachten, the caption decides: Read Me, then MBeachten, then this button shows
    // MFunktionen, while MFunktionen, then MBeachten, then this button shows MReadMe.
    if (Bwechsel->text() == kFunktionen) {
        MReadMe->hide();
        MFunktionen->show();
        Bwechsel->setText(kReadMe);
    } else if (Bwechsel->text() == kReadMe) {
        MFunktionen->hide();
        MReadMe->show();
        Bwechsel->setText(kFunktionen);
    }
}

void TFReadMe::pBBeachtenClick()
{
    MFunktionen->hide();
    MReadMe->hide();
    MBeachten->show();
}

} // namespace zensoria
