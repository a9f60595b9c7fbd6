// SPDX-License-Identifier: GPL-3.0-or-later
#include "mss840/evaluation/Errechnen.h"

#include "mss840/sheet/DecimalText.h"
#include "mss840/sheet/Notenblatt.h"

using namespace Qt::Literals::StringLiterals;

namespace zensoria::mss840 {

// Works out the examination part from the three Leistungskurse and the oral subject, once without
// and once with the BLL, and keeps the higher total. The total and the subject count z then decide
// the verdict. Labels, colour and the returned result are set together so that they agree.
// pGesamtergebnis later reads the shown state of Lprbe and Lprdurch and the number in Lprp.
ExaminationResult pPruefungsqualifikation(Notenblatt &sheet)
{
    ExaminationResult out;
    // T without the BLL, S with it. Z counts the subjects that reach 25 (a full
    // Leistungskurs 5, the others 1); a 0 in a Leistungskurs's 13 sets it to -50
    // after that subject's own addition, which no later subject can undo.
    int32_t t = 0;
    int32_t s = 0;
    int32_t z = 0;
    for (int n = 1; n <= 3; ++n) {
        const int32_t c13 = sheet.value(field::ELK(n, 4));
        const int32_t v = c13 + 4 * sheet.value(field::EALK(n));
        // A 5 in the 13 and a 5 in the examination give 5 + 4 * 5 = 25, which just counts.
        if (v >= 25)
            z += sheet.checked(field::RBLK(n)) ? 1 : 5;
        t += v;
        if (c13 == 0)
            z = -50;
    }
    constexpr FieldHandle oralExam = field::EAGK4;
    for (int k = 1; k <= 6; ++k) {
        if (sheet.checked(field::RBGK(k))) {
            const int32_t v = sheet.value(field::EGK(k, 4)) + 4 * sheet.value(oralExam);
            t += v;
            if (v >= 25)
                z += 1;
        }
    }

    // The examination weight drops from 4 to 3 and the BLL fills the gap with weight 4. With one
    // oral subject s - t is therefore 4 * BLL minus the four examination results: for 8, 9, 10 and
    // 9 a BLL of 10 gains 40 - 36 = 4 points.
    if (sheet.checked(field::CBBLL)) {
        for (int n = 1; n <= 3; ++n)
            s += sheet.value(field::ELK(n, 4)) + 3 * sheet.value(field::EALK(n));
        for (int k = 1; k <= 6; ++k)
            if (sheet.checked(field::RBGK(k)))
                s += sheet.value(field::EGK(k, 4)) + 3 * sheet.value(oralExam);
        s += 4 * sheet.value(field::EBLL);
    }

    // The comparison always runs, so its text changes even while it stays hidden.
    constexpr FieldHandle bll = field::LBLL;
    if (s > t) {
        out.bll = u"Sie erhalten die bessere Note durch Verwendung der BLL"_s;
        t = s;
    } else if (s == t) {
        out.bll = u"Sie erhalten die gleichen Punkte mit oder ohne BLL"_s;
    } else {
        out.bll = u"Sie würden unter Verwundung der BLL eine schlechtere Note bekommen"_s;
    }
    sheet.setText(bll, *out.bll);
    sheet.setShown(bll, true);
    // s stays 0 when the BLL box is not checked. The label is hidden again and out.bll cleared, so
    // the result reports only a text that is visible.
    if (s == 0) {
        sheet.setShown(bll, false);
        out.bll.reset();
    }

    constexpr FieldHandle best = field::Lprbe;
    constexpr FieldHandle durch = field::Lprdurch;
    constexpr FieldHandle durch2 = field::Lprdurch2;
    constexpr FieldHandle punkte = field::Lprp;
    PartResult &part = out.part;
    part.points = t;
    // Reaching 6 takes a full Leistungskurs (5) plus at least one other subject; the marked
    // Leistungskurs and the oral subject alone give 2. A 5 everywhere gives 4 * 25 = 100, the
    // lowest total that passes.
    if (z >= 6 && t >= 100) {
        part.passed = true;
        sheet.setShown(best, true);
        sheet.setShown(durch, false);
        sheet.setShown(durch2, false);
        sheet.setColour(punkte, TextColour::Green);
    } else {
        sheet.setShown(best, false);
        sheet.setShown(durch, true);
        sheet.setShown(durch2, false);
        sheet.setColour(punkte, TextColour::Red);
        // Must come before the test for z < 6, which -50 would satisfy too. Later subjects add far
        // less than 50, so a negative z survives to this point.
        if (z < 0) {
            part.reason = u"Sie haben min. einen Prüfungskurs in der 13 mit 0 Punkten"_s;
            part.reason2 = u"und würden erst gar nicht für die mündliche Prüfung zugelassen!"_s;
            sheet.setText(durch, *part.reason);
            sheet.setText(durch2, *part.reason2);
            sheet.setShown(durch2, true);
        } else if (z < 6) {
            part.reason = u"Leider Durchgefallen, da Sie nicht genügend Punkte in einem Fach erreicht haben!"_s;
            sheet.setText(durch, *part.reason);
        } else {
            part.reason = u"Leider Durchgefallen, da Sie zu wenige Gesamtpunkte haben."_s;
            sheet.setText(durch, *part.reason);
        }
    }

    sheet.setText(punkte, decimalText(t));
    sheet.setShown(field::Lpr, true);
    sheet.setShown(punkte, true);
    sheet.setShown(field::Lprq, true);
    return out;
}

} // namespace zensoria::mss840
