// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mss840/TFUeber.h"

#include "ui/mss840/SecondaryWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

namespace {

// Builds the about window from labels at fixed places and one button. Each label gets its font and
// colour first and is then fitted to its text, so a wide font does not cut it off. The version
// line needs a second pass, because two labels share its row and the window's width is fixed. The
// labels are owned by the form; only the button is kept as a member, for the focus.
constexpr QPoint kPosition(414, 126);
constexpr QSize kOuterSize(214, 434);

// A pointSize of 0 keeps the inherited font, and bold is then ignored too. An invalid colour keeps
// the palette's own.
QLabel *label(QWidget *parent, const QString &name, const QString &text, const QRect &geometry, int pointSize = 0,
    const QColor &colour = QColor(), bool bold = false)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    if (pointSize > 0) {
        QFont font = parent->font();
        font.setPointSize(pointSize);
        font.setBold(bold);
        l->setFont(font);
    }
    if (colour.isValid()) {
        QPalette palette = l->palette();
        palette.setColor(QPalette::WindowText, colour);
        l->setPalette(palette);
    }
    // The fitting comes last because the size needed depends on the font set above.
    l->setGeometry(geometry);
    secondarywindow::growToFit(l);
    return l;
}

} // namespace

TFUeber::TFUeber(QWidget *mainWindow) : SecondaryWindow(mainWindow)
{
    setObjectName(u"FUeber"_s);
    QWidget *form = secondarywindow::setUp(this, u"Über das Programm"_s, kPosition, kOuterSize);

    // The background is the platform's colour for grey (disabled) text.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
    setPalette(palette);
    setAutoFillBackground(true);

    const QColor maroon(128, 0, 0);
    const QColor green(0, 128, 0);
    label(form, u"Label1"_s, u"Zensoria"_s, QRect(32, 32, 131, 37), 24, maroon);
    QLabel *label2 = label(form, u"Label2"_s, u"Programmversion:"_s, QRect(8, 80, 127, 20), 12);
    QLabel *version = label(form, u"Lversion"_s, u"0.97R"_s, QRect(144, 80, 49, 20), 12, green, true);
    // The version stands right of its label, further right if the label grew;
    // where a wide font would push it out of the window, both get smaller.
    for (int points = 12;; --points) {
        for (QLabel *l : {label2, version}) {
            // Starting from the label's own font keeps the version bold while only the size
            // changes.
            QFont font = l->font();
            font.setPointSize(points);
            l->setFont(font);
        }
        // Back to the designed size in every round, otherwise the width grown for a larger font
        // would remain.
        label2->setGeometry(8, 80, 127, 20);
        secondarywindow::growToFit(label2);
        // With label2 at its designed 127 pixels its right edge is 134, so the version stays at
        // 144 and ends at 192, within the limit of 210. Were label2 150 wide, its edge would be
        // 157, the version would start at 163 and end at 211, and the next round would try 11
        // points.
        version->setGeometry(std::max(144, label2->geometry().right() + 6), 80, 49, 20);
        secondarywindow::growToFit(version);
        // At 8 points the loop ends even if the version still reaches too far, so the text stays
        // legible and the loop finite.
        if (version->geometry().right() < kOuterSize.width() - 4 || points <= 8)
            break;
    }
    label(form, u"Label3"_s, u"Programmiert von:"_s, QRect(40, 120, 128, 20), 12);
    label(form, u"Label4"_s, u"Das Zensoria-Team"_s, QRect(48, 160, 120, 20), 12);
    label(form, u"Label5"_s, u"Bei Fragen, gefundenen Fehlern"_s, QRect(24, 200, 152, 13));
    label(form, u"Label6"_s, u"Anmerkungen, Anregungen und"_s, QRect(24, 224, 151, 13));
    label(form, u"Label7"_s, u"Kommentaren:"_s, QRect(24, 248, 68, 13));
    label(form, u"Label8"_s, u"zensoria@example.org"_s, QRect(40, 296, 120, 13));

    Bzurueck = new QPushButton(u"Zurück"_s, form);
    Bzurueck->setObjectName(u"Bzurueck"_s);
    Bzurueck->setGeometry(48, 344, 105, 33);
    connect(Bzurueck, &QPushButton::clicked, this, &TFUeber::BzurueckClick);
    hide();
}

QWidget *TFUeber::firstControl() const
{
    return Bzurueck;
}

} // namespace zensoria
