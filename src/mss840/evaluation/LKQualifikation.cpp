// SPDX-License-Identifier: GPL-3.0-or-later
#include "mss840/evaluation/Errechnen.h"

#include "mss840/sheet/DecimalText.h"
#include "mss840/sheet/Notenblatt.h"

using namespace Qt::Literals::StringLiterals;

namespace zensoria::mss840 {

// Adds up the Leistungskurs points, decides whether this part is passed and shows the verdict on
// the sheet. The two full courses count double over semesters 1 to 3. Failing on weak courses
// takes precedence over the points total. The shown state of Lbest and Ldurch and the number in
// LLKqup are what pGesamtergebnis reads later, so this has to run before it.
std::optional<PartResult> pLKQualifikation(Notenblatt &sheet)
{
    // K counts the cells under 5 points of the two full Leistungskurse; a zero
    // anywhere counted sets it to 20, so K >= 20 means "a course with 0 points".
    int32_t points = 0;
    int32_t k = 0;
    bool found = false;
    for (int n = 1; n <= 3; ++n) {
        if (sheet.checked(field::RBLK(n))) {
            // The abgestuft Leistungskurs counts only 12/1 and 12/2, singly.
            found = true;
            for (int semester = 2; semester <= 3; ++semester) {
                const int32_t v = sheet.value(field::ELK(n, semester));
                // Points from 1 to 4 leave k alone in this course; only a zero counts.
                if (v == 0)
                    k = 20;
                points += v;
            }
        } else {
            for (int semester = 1; semester <= 3; ++semester) {
                const int32_t v = sheet.value(field::ELK(n, semester));
                if (v == 0)
                    k = 20;
                else if (v < 5)
                    k += 1;
                points += 2 * v;
            }
        }
    }

    // Without a marked course all three were summed as full ones, so the total is dropped.
    // Returning here leaves the labels of an earlier run as they were.
    if (!found) {
        sheet.dialogs().message(u"Bitte geben Sie an, welchen Leistungskurs Sie abstufen!"_s);
        return std::nullopt;
    }

    constexpr FieldHandle best = field::Lbest;
    constexpr FieldHandle durch = field::Ldurch;
    constexpr FieldHandle punkte = field::LLKqup;
    PartResult part;
    part.points = points;
    // Tested before the points, so cells of 4, 4 and 3 fail even when the rest is excellent. Each
    // branch sets both labels, otherwise a second run could leave pass and fail shown together.
    if (k >= 3) {
        part.reason = k >= 20 ? u"Leider Durchgefallen, da Sie einen Kurs mit 0 Punkten haben!"_s
                              : u"Leider Durchgefallen, da Sie zu viele Kurse unter 5 Punkten haben!"_s;
        sheet.setShown(durch, true);
        sheet.setShown(best, false);
        sheet.setColour(punkte, TextColour::Red);
        sheet.setText(durch, *part.reason);
    } else if (points >= 70) {
        part.passed = true;
        sheet.setShown(best, true);
        sheet.setShown(durch, false);
        sheet.setColour(punkte, TextColour::Green);
    } else {
        part.reason = u"Leider Durchgefallen, da Sie zu wenige Punkte haben!"_s;
        sheet.setShown(durch, true);
        sheet.setShown(best, false);
        sheet.setColour(punkte, TextColour::Red);
        sheet.setText(durch, *part.reason);
    }

    sheet.setText(punkte, decimalText(points));
    sheet.setShown(punkte, true);
    sheet.setShown(field::LLKqu, true);
    sheet.setShown(field::LLkqumax, true);
    return part;
}

} // namespace zensoria::mss840
