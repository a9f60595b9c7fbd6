// SPDX-License-Identifier: GPL-3.0-or-later
#include "mss840/evaluation/Errechnen.h"

#include "mss840/sheet/DecimalText.h"
#include "mss840/sheet/Notenblatt.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::mss840 {

namespace {

struct Notenbereich {
    int from;
    int to;                // inclusive
    const char16_t *grade; // always three characters
};

// Closed ranges of totals; the value 17/3 - T/168 cut to one decimal, with
// 1,0 as the best grade, written so that every boundary is a whole number.
constexpr std::array<Notenbereich, 31> kNotentabelle = {{
    {280, 280, u"4,0"},
    {281, 296, u"3,9"},
    {297, 313, u"3,8"},
    {314, 330, u"3,7"},
    {331, 347, u"3,6"},
    {348, 364, u"3,5"},
    {365, 380, u"3,4"},
    {381, 397, u"3,3"},
    {398, 414, u"3,2"},
    {415, 431, u"3,1"},
    {432, 448, u"3,0"},
    {449, 464, u"2,9"},
    {465, 481, u"2,8"},
    {482, 498, u"2,7"},
    {499, 515, u"2,6"},
    {516, 532, u"2,5"},
    {533, 548, u"2,4"},
    {549, 565, u"2,3"},
    {566, 582, u"2,2"},
    {583, 599, u"2,1"},
    {600, 616, u"2,0"},
    {617, 632, u"1,9"},
    {633, 649, u"1,8"},
    {650, 666, u"1,7"},
    {667, 683, u"1,6"},
    {684, 700, u"1,5"},
    {701, 716, u"1,4"},
    {717, 733, u"1,3"},
    {734, 750, u"1,2"},
    {751, 767, u"1,1"},
    {768, 840, u"1,0"},
}};

} // namespace

std::optional<QString> averageGrade(int total)
{
    for (const Notenbereich &b : kNotentabelle)
        if (total >= b.from && total <= b.to)
            return QString::fromRawData(reinterpret_cast<const QChar *>(b.grade), 3);
    return std::nullopt;
}

FinalResult pGesamtergebnis(Notenblatt &sheet)
{
    // Passed only when every part shows its pass and none its fail; a sheet in
    // any other state is never reported as a success.
    const bool passed = sheet.shown(field::Lbest) && sheet.shown(field::Lgrbest) && sheet.shown(field::Lprbe)
        && !sheet.shown(field::Ldurch) && !sheet.shown(field::Lgrdurch) && !sheet.shown(field::Lprdurch);

    const QString failed = u"Leider durchgefallen!"_s;
    QString grade = failed;
    QString message = failed;
    FinalResult out;
    if (passed) {
        const int32_t total = sheet.value(field::LLKqup) + sheet.value(field::LGKp) + sheet.value(field::Lprp);
        out.total = total;
        if (const auto g = averageGrade(total)) {
            grade = *g;
            const QString head = u"Herzlichen Glückwunsch! Sie haben "_s;
            const QString middle = u" Punkte (von 840 zu erreichenden) erreicht."_s;
            const QString tail = u" Dies entspricht einem Schnitt von "_s;
            const QString points = decimalText(total);
            message.clear();
            message.reserve(head.size() + points.size() + middle.size() + tail.size() + grade.size());
            message.append(head).append(points).append(middle).append(tail).append(grade);
        }
    }

    sheet.dialogs().message(message);

    // The grade appears only once the message has been closed.
    sheet.setShown(field::Ldurchschnitt, true);
    sheet.setShown(field::Ldurchschnittp, true);
    sheet.setText(field::Ldurchschnittp, grade);
    out.grade = grade;
    return out;
}

} // namespace zensoria::mss840
