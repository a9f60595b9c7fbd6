// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluation/Errechnen.h"

#include "sheet/Notenblatt.h"

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

// Adds up the Leistungskurs points and leaves the verdict in the labels of the sheet. With marks
// up to 15 the sum reaches at most 210: two cells counted once (30) and six counted twice (180).
void pLKQualifikation(Notenblatt &sheet)
{
    // K counts the cells under 5 points of the two full Leistungskurse; a zero
    // anywhere counted sets it to 20, so K >= 20 means "a course with 0 points".
    int32_t points = 0;
    int32_t k = 0;
    bool found = false;
    for (int n = 1; n <= 3; ++n) {
        const QString row = composed(u"ELK", n);
        if (sheet.checked(composed(u"RBLK", n))) {
            // The abgestuft Leistungskurs counts only 12/1 and 12/2, singly.
            found = true;
            for (int semester = 2; semester <= 3; ++semester) {
                const int32_t v = sheet.value(cellName(row, semester));
                // Only a zero touches k here; 1 to 4 points in this course lower the sum but do
                // not count as a low course.
                if (v == 0)
                    k = 20;
                points += v;
            }
        } else {
            for (int semester = 1; semester <= 3; ++semester) {
                const int32_t v = sheet.value(cellName(row, semester));
                // Six low cells bring k to 6 at most, so 20 is out of reach without a zero.
                if (v == 0)
                    k = 20;
                else if (v < 5)
                    k += 1;
                points += 2 * v;
            }
        }
    }

    // Returns before any label is written, so the labels keep what they showed before.
    if (!found) {
        sheet.dialogs().message(u"Bitte geben Sie an, welchen Leistungskurs Sie abstufen!"_s);
        return;
    }

    const QString best = u"Lbest"_s;
    const QString durch = u"Ldurch"_s;
    const QString punkte = u"LLKqup"_s;
    // Tested before the points, so three low cells fail even a high sum: full courses with 4, 4, 4
    // and 15, 15, 15 and an abgestuft one with 15, 15 give 24 + 90 + 30 = 144, but k is 3.
    if (k >= 3) {
        sheet.setShown(durch, true);
        sheet.setShown(best, false);
        sheet.setColour(punkte, TextColour::Red);
        sheet.setText(durch,
            k >= 20 ? u"Leider Durchgefallen, da Sie einen Kurs mit 0 Punkten haben!"_s
                    : u"Leider Durchgefallen, da Sie zu viele Kurse unter 5 Punkten haben!"_s);
    } else if (points >= 70) {
        sheet.setShown(best, true);
        sheet.setShown(durch, false);
        sheet.setColour(punkte, TextColour::Green);
    } else {
        sheet.setShown(durch, true);
        sheet.setShown(best, false);
        sheet.setColour(punkte, TextColour::Red);
        sheet.setText(durch, u"Leider Durchgefallen, da Sie zu wenige Punkte haben!"_s);
    }

    sheet.setText(punkte, QString::number(points));
    sheet.setShown(punkte, true);
    sheet.setShown(u"LLKqu"_s, true);
    sheet.setShown(u"LLkqumax"_s, true);
}

} // namespace zensoria
