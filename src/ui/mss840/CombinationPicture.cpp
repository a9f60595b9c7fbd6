// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mss840/CombinationPicture.h"

#include "mss840/sheet/CombinationTable.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::combinationpicture {

using namespace mss840;

namespace {

// Group keys of the subject columns 3..11.
constexpr char kColumnKey[kColumns + 1] = {0, 0, 0, 'D', 'F', 'G', 'M', 'N', 'R', 'S', 'X', 'Y', 0, 0};

const CombinationRow &row(int combination)
{
    return kCombinations.at(std::size_t(combination - 1));
}

bool contains(const char *keys, int count, char key)
{
    return std::find(keys, keys + count, key) != keys + count;
}

int left(int column)
{
    return kColumnLeft[column - 1];
}
int right(int column)
{
    return kColumnLeft[column];
} // x of the grid line after the column

// Draws text centred in r, shrinking the font until it fits, so that the
// picture stays whole with whatever sans serif the machine has.
void fitted(
    QPainter &p, const QRect &r, const QString &text, int pixelSize, bool bold = false, int flags = Qt::AlignCenter)
{
    QFont font(u"DejaVu Sans"_s);
    font.setBold(bold);
    for (int size = pixelSize; size >= 6; --size) {
        font.setPixelSize(size);
        const QRect need = QFontMetrics(font).boundingRect(r, flags, text);
        if (need.width() <= r.width() && need.height() <= r.height())
            break;
    }
    p.setFont(font);
    p.save();
    p.setClipRect(r);
    p.drawText(r, flags, text);
    p.restore();
}

// The inside of a rectangle between grid lines at x0, x1 and y0, y1.
QRect inside(int x0, int x1, int y0, int y1)
{
    return QRect(QPoint(x0 + 1, y0 + 1), QPoint(x1 - 1, y1 - 1));
}

} // namespace

QString abbreviation(char groupKey)
{
    // Named from the sheet's own group texts, so a changed text shows here too.
    const QString name = groupName(groupKey);
    if (name == u"Deutsch")
        return u"D"_s;
    if (name == u"Fremdsprache")
        return u"FS"_s;
    if (name == u"Gemeinschaftskunde")
        return u"GK"_s;
    if (name == u"Mathe")
        return u"M"_s;
    if (name == u"Naturwissenschaft")
        return u"NW"_s;
    if (name == u"Religion")
        return u"R"_s;
    if (name == u"Sport")
        return u"SP"_s;
    if (name == u"Künstlerisches Fach")
        return u"KF"_s;
    return name;
}

bool isGrey(int combination, int column)
{
    const CombinationRow &k = row(combination);
    if (column >= 3 && column <= 9)
        return contains(k.lk, 3, kColumnKey[column]);
    if (column == 10 || column == 11) // covered when the row has no such Grundkurs
        return !contains(k.gk, 6, kColumnKey[column]);
    return false;
}

bool cannotBeAbgestuft(int combination, int lk)
{
    return !(row(combination).lkEnabled & (1u << (lk - 1)));
}

int weeklyHours(int combination)
{
    const CombinationRow &k = row(combination);
    if (contains(k.lk, 3, 'S'))
        return 35;
    if (contains(k.lk, 3, 'R'))
        return 33;
    return 32;
}

QString oralSubject(int combination)
{
    const CombinationRow &k = row(combination);
    QStringList choices;
    for (int n = 0; n < 6; ++n)
        if (k.gkEnabled & (1u << n))
            choices << abbreviation(k.gk[n]);
    if (choices.size() > 2)
        return u"alle GF*"_s;
    return choices.join(u" oder "_s);
}

QRect cellRect(int combination, int column)
{
    const int top = kBodyTop + (combination - 1) * kRowHeight;
    return inside(left(column), right(column), top, top + kRowHeight);
}

QPoint plusMarkCentre(int combination, int lk)
{
    const int top = kBodyTop + (combination - 1) * kRowHeight;
    return QPoint(left(2) + (lk - 1) * kLkSlotWidth + 27, top + 6);
}

QImage draw()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB888);
    image.fill(QColor::fromRgb(kWhite));
    QPainter p(&image);
    p.setPen(QColor::fromRgb(kInk));

    const int gridRight = kColumnLeft[kColumns];
    const int headTop = kGroupTop;
    const int footerBottom = kFooterTop + kFooterHeight;

    // Title.
    fitted(p, QRect(0, kTitleTop, kWidth, kTitleHeight), u"Die 27 Fächerkombinationen"_s, 11, true);

    // Grey cells first, the grid over them.
    for (int c = 1; c <= kRows; ++c)
        for (int col = 3; col <= 11; ++col)
            if (isGrey(c, col))
                p.fillRect(cellRect(c, col), QColor::fromRgb(kGrey));

    // Horizontal lines: top of the head, under the group heading of the
    // compulsory subjects, above the weekly hours (columns 1..11), then every
    // row, the footer and the bottom.
    p.drawLine(0, headTop, gridRight, headTop);
    p.drawLine(left(3), kHeadingTop, right(9), kHeadingTop);
    p.drawLine(0, kHoursTop, right(11), kHoursTop);
    for (int r = 0; r <= kRows; ++r)
        p.drawLine(0, kBodyTop + r * kRowHeight, gridRight, kBodyTop + r * kRowHeight);
    p.drawLine(0, footerBottom, gridRight, footerBottom);

    // Vertical lines: through head, body and footer; inside the group band
    // only where a group heading ends.
    for (int col = 1; col <= kColumns + 1; ++col) {
        const int x = kColumnLeft[col - 1];
        const bool insideGroup = col > 3 && col <= 9;
        p.drawLine(x, insideGroup ? kHeadingTop : headTop, x, footerBottom);
    }

    // Head.
    const int px = 9;
    fitted(p, inside(left(1), right(1), headTop, kHoursTop), u"Nr."_s, px, true);
    fitted(p, inside(left(2), right(2), headTop, kHoursTop), u"Leistungs-\nfächer"_s, px, true);
    fitted(p, inside(left(3), right(9), headTop, kHeadingTop), u"Pflicht-Grundfächer"_s, px, true);
    const char *subjectHeadings[] = {"D", "FS", "GK", "M", "NW", "R", "SP"};
    for (int col = 3; col <= 9; ++col)
        fitted(p, inside(left(col), right(col), kHeadingTop, kHoursTop), QString::fromLatin1(subjectHeadings[col - 3]),
            px, true);
    fitted(p, inside(left(10), right(10), headTop, kHoursTop), u"FS/\nNW/\nInf"_s, px, true);
    fitted(p, inside(left(11), right(11), headTop, kHoursTop), u"noch:\nFS/NW/\nInf/KF/\nPhi"_s, px, true);
    fitted(p, inside(left(12), right(12), headTop, kBodyTop), u"Pflicht-\nwochen-\nstunden"_s, px, true);
    fitted(p, inside(left(13), right(13), headTop, kBodyTop), u"mündliches\nPrüfungs-\nfach"_s, px, true);

    // Weekly hours.
    fitted(p, inside(left(1), right(1), kHoursTop, kBodyTop), u"Std."_s, px);
    fitted(p, inside(left(2), right(2), kHoursTop, kBodyTop), u"5 (GK 6, SP 7)"_s, px);
    const int hours[] = {3, 3, 4, 3, 3, 2, 2, 3, 3};
    for (int col = 3; col <= 11; ++col)
        fitted(p, inside(left(col), right(col), kHoursTop, kBodyTop), QString::number(hours[col - 3]), px);

    // One row per combination.
    for (int c = 1; c <= kRows; ++c) {
        const CombinationRow &k = row(c);
        const int top = kBodyTop + (c - 1) * kRowHeight;
        fitted(p, cellRect(c, 1), QString::number(c), px, true);
        for (int lk = 1; lk <= 3; ++lk) {
            const int slot = left(2) + (lk - 1) * kLkSlotWidth;
            fitted(p, QRect(slot + 2, top + 1, 21, kRowHeight - 1), abbreviation(k.lk[lk - 1]), px);
            if (cannotBeAbgestuft(c, lk)) {
                const QPoint m = plusMarkCentre(c, lk);
                p.drawLine(m.x() - 2, m.y(), m.x() + 2, m.y());
                p.drawLine(m.x(), m.y() - 2, m.x(), m.y() + 2);
            }
        }
        fitted(p, cellRect(c, 12), QString::number(weeklyHours(c)), px);
        fitted(p, cellRect(c, 13), oralSubject(c), px);
    }

    // Footer: the column numbers, and what the marks mean.
    for (int col = 1; col <= kColumns; ++col)
        fitted(p, inside(left(col), right(col), kFooterTop, footerBottom), QString::number(col), px, true);
    fitted(p, QRect(2, kNoteTop, kWidth - 4, kHeight - kNoteTop),
        u"\u2191 Spalte     + nicht als abgestufter LK wählbar     * alle Grundfächer außer SP"_s, px, false,
        Qt::AlignLeft | Qt::AlignVCenter);
    return image;
}

} // namespace zensoria::combinationpicture
