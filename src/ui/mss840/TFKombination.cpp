// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mss840/TFKombination.h"

#include "mss840/sheet/CombinationTable.h"
#include "ui/mss840/CombinationPicture.h"
#include "ui/mss840/SecondaryWindow.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

using namespace mss840;

namespace {

constexpr QPoint kPosition(183, 108);
constexpr QSize kOuterSize(696, 629);

// The legend: abbreviations of the picture. Continuation lines start with 17
// blanks so that they stand under the text after the tab.
QString legend()
{
    const QString indent(17, QLatin1Char(' '));
    return QStringList{
        u"D: \tDeutsch"_s,
        u"FS: \tFremdsprache"_s,
        u"GK: \tGemeinschaftskunde"_s,
        u"\t (Schwerpunkt Geschichte"_s,
        indent + u"oder Erdkunde oder"_s,
        indent + u"Sozialkunde)"_s,
        u"M: \tMathematik"_s,
        u"NW: \tNaturwissenschaft"_s,
        indent + u"(Physik oder Biologie oder"_s,
        indent + u"Chemie)"_s,
        u"R: \tReligionslehre"_s,
        u"SP: \tSport"_s,
        u"KF: \tKünstlerisches Fach"_s,
    }
        .join(QLatin1Char('\n'));
}

// What the picture shows, for a screen reader: each combination with the
// groups of its three Leistungskurse and six Pflicht-Grundkurse.
QString pictureInWords()
{
    QStringList lines;
    for (size_t i = 0; i < kCombinations.size(); ++i) {
        const CombinationRow &row = kCombinations[i];
        QStringList lk, gk;
        for (const char key : row.lk)
            lk.append(groupName(key));
        for (const char key : row.gk)
            gk.append(groupName(key));
        lines.append(
            u"Kombination %1: Leistungskurse %2; Grundkurse %3."_s.arg(i + 1).arg(lk.join(u", "_s), gk.join(u", "_s)));
    }
    return lines.join(u'\n');
}

} // namespace

TFKombination::TFKombination(QWidget *mainWindow) : SecondaryWindow(mainWindow)
{
    setObjectName(u"FKombination"_s);
    QWidget *form = secondarywindow::setUp(this, u"Fächerkombination"_s, kPosition, kOuterSize);

    Image1 = new QLabel(form);
    Image1->setObjectName(u"Image1"_s);
    Image1->setGeometry(16, 8, 449, 569);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(QPixmap::fromImage(combinationpicture::draw())); // unscaled
    Image1->setAccessibleName(u"Tabelle der 27 Fächerkombinationen"_s);
    Image1->setAccessibleDescription(pictureInWords());

    Memo1 = new QPlainTextEdit(form);
    Memo1->setObjectName(u"Memo1"_s);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTabChangesFocus(true);
    Memo1->setAccessibleName(u"Abkürzungen der Fächer"_s);
    Memo1->setPlainText(legend());
    // A tab reaches as far as 16 blanks: the tab plus the blank of line 4 and
    // the 17 blanks of the continuation lines then start at the same place.
    const QFontMetricsF fm(Memo1->font());
    const qreal tabStop = fm.horizontalAdvance(QString(16, QLatin1Char(' ')));
    Memo1->setTabStopDistance(tabStop);
    // With fonts wider than the form's the legend would wrap and lose its last
    // lines behind the missing scroll bar: then the legend grows instead.
    const QStringList lines = legend().split(QLatin1Char('\n'));
    qreal widest = 0;
    for (const QString &line : lines) {
        const int tab = line.lastIndexOf(QLatin1Char('\t'));
        const qreal width = tab < 0
            ? fm.horizontalAdvance(line)
            : std::max(tabStop, fm.horizontalAdvance(line.left(tab))) + fm.horizontalAdvance(line.mid(tab + 1));
        widest = std::max(widest, width);
    }
    const int chrome = 2 * (Memo1->frameWidth() + int(Memo1->document()->documentMargin()));
    const int neededWidth = int(widest) + chrome + 4;                               // room for the text cursor
    const int lineHeight = int(std::ceil(std::max(fm.height(), fm.lineSpacing()))); // as the text layout stacks lines
    const int neededHeight = int(lines.size()) * lineHeight + chrome + 4;
    Memo1->setGeometry(472, 112, std::max(201, neededWidth), std::max(185, neededHeight));

    Bzurueck = new QPushButton(u"Zurück"_s, form);
    Bzurueck->setObjectName(u"Bzurueck"_s);
    Bzurueck->setGeometry(528, 40, 97, 49);
    connect(Bzurueck, &QPushButton::clicked, this, &TFKombination::BzurueckClick);

    setTabOrder(Memo1, Bzurueck);
    hide();
}

QWidget *TFKombination::firstControl() const
{
    return Memo1;
}

} // namespace zensoria
