// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

namespace zensoria {

// The table picture of the combination window, drawn from the combination
// table itself so that picture and sheet cannot disagree.
namespace combinationpicture {

inline constexpr int kWidth = 442;
inline constexpr int kHeight = 564;
inline constexpr int kColumns = 13;
inline constexpr int kRows = 27;

// Vertical bands, top to bottom.
inline constexpr int kTitleTop = 0, kTitleHeight = 15;
inline constexpr int kGroupTop = 15, kGroupHeight = 12;     // headings spanning several columns
inline constexpr int kHeadingTop = 27, kHeadingHeight = 38; // one heading per column
inline constexpr int kHoursTop = 65, kHoursHeight = 13;     // weekly hours
inline constexpr int kBodyTop = 78, kRowHeight = 17;        // combinations 1..27
inline constexpr int kFooterTop = kBodyTop + kRows * kRowHeight, kFooterHeight = 14;
inline constexpr int kNoteTop = kFooterTop + kFooterHeight;

// Left edges of the columns 1..13 (index 0 is column 1); the last entry is
// the right edge of column 13.
inline constexpr int kColumnLeft[kColumns + 1] = {0, 20, 113, 134, 155, 176, 197, 218, 239, 260, 296, 340, 380, 441};

// Column 2 holds the three Leistungskurse side by side, one slot each.
inline constexpr int kLkSlotWidth = 31;

// Colours of the cells.
inline constexpr QRgb kGrey = 0xffc0c0c0;  // subject already covered by a Leistungskurs
inline constexpr QRgb kWhite = 0xffffffff; // subject still to be taken as Grundkurs
inline constexpr QRgb kInk = 0xff000000;

// The cell of a combination (1..27) in a column (1..13), without its grid lines.
QRect cellRect(int combination, int column);
// The centre of the plus mark beside Leistungskurs lk (1..3) of a combination.
QPoint plusMarkCentre(int combination, int lk);

// What the picture shows, derived from the combination table.
QString abbreviation(char groupKey);      // 'F' -> "FS", 'N' -> "NW" ...
bool isGrey(int combination, int column); // columns 3..11
bool cannotBeAbgestuft(int combination, int lk);
int weeklyHours(int combination);     // column 12
QString oralSubject(int combination); // column 13

// The picture: 442 x 564 pixels, 24-bit RGB.
QImage draw();

} // namespace combinationpicture
} // namespace zensoria
