/*
 * Works out the examination points from the three Leistungskurse and the chosen oral subject, and
 * decides whether this part is passed. One total is formed without the BLL and, if its box is
 * checked, a second one with it; the higher of the two goes on to the verdict. The marks are read
 * from the sheet, and the points, colour and messages are written back to it, so nothing is
 * returned to the caller.
 */
#include "evaluation/Auswertung.h"

#include "sheet/Notenblatt.h"

namespace zensoria {

void pPruefungsqualifikation(Notenblatt &sheet)
{
    // T without the BLL, S with it. Z counts the subjects that reach 25 (a full
    // Leistungskurs 5, the others 1); a 0 in a Leistungskurs's 13 sets it to -50
    // after that subject's own addition, which no later subject can undo.
    int32_t t = 0;
    int32_t s = 0;
    int32_t z = 0;
    for (int n = 1; n <= 3; ++n) {
        const int32_t c13 = sheet.value(composed(u"ELK", n, u"_13"));
        // A 5 in the 13 and a 5 in the examination just reach the mark: 5 + 4 * 5 = 25.
        const int32_t v = c13 + 4 * sheet.value(composed(u"EALK", n));
        if (v >= 25)
            z += sheet.checked(composed(u"RBLK", n)) ? 1 : 5;
        t += v;
        if (c13 == 0)
            z = -50;
    }
    const QString oralExam = QStringLiteral("EAGK4");
    // The oral mark has one field, whichever of the six subjects is chosen.
    for (int k = 1; k <= 6; ++k) {
        if (sheet.checked(composed(u"RBGK", k))) {
            const int32_t v = sheet.value(composed(u"EGK", k, u"_13")) + 4 * sheet.value(oralExam);
            t += v;
            if (v >= 25)
                z += 1;
        }
    }

    if (sheet.checked(QStringLiteral("CBBLL"))) {
        for (int n = 1; n <= 3; ++n)
            s += sheet.value(composed(u"ELK", n, u"_13")) + 3 * sheet.value(composed(u"EALK", n));
        for (int k = 1; k <= 6; ++k)
            if (sheet.checked(composed(u"RBGK", k)))
                s += sheet.value(composed(u"EGK", k, u"_13")) + 3 * sheet.value(oralExam);
        // Each examination counts 3 instead of 4 times here, so the BLL gains when four times its
        // mark exceeds the sum of the four examination marks: with 8 in each, a 9 gives 36 against
        // 32.
        s += 4 * sheet.value(QStringLiteral("EBLL"));
    }

    // The comparison always runs, so its text changes even while it stays hidden.
    const QString bll = QStringLiteral("LBLL");
    // Only the total is replaced; z keeps the value found without the BLL.
    if (s > t) {
        sheet.setText(bll, QStringLiteral("Sie erhalten die bessere Note durch Verwendung der BLL"));
        sheet.setShown(bll, true);
        t = s;
    } else if (s == t) {
        sheet.setText(bll, QStringLiteral("Sie erhalten die gleichen Punkte mit oder ohne BLL"));
        sheet.setShown(bll, true);
    } else {
        sheet.setText(bll, QStringLiteral("Sie würden unter Verwundung der BLL eine schlechtere Note bekommen"));
        sheet.setShown(bll, true);
    }
    // With the box unchecked s is still 0, so the text just set is hidden again.
    if (s == 0)
        sheet.setShown(bll, false);

    const QString best = QStringLiteral("Lprbe");
    const QString durch = QStringLiteral("Lprdurch");
    const QString durch2 = QStringLiteral("Lprdurch2");
    const QString punkte = QStringLiteral("Lprp");
    // Reaching 6 takes a full Leistungskurs and at least one more subject with 25 points; the
    // abgestuft one and the oral subject alone give 2.
    if (z >= 6 && t >= 100) {
        sheet.setShown(best, true);
        sheet.setShown(durch, false);
        sheet.setShown(durch2, false);
        sheet.setColour(punkte, TextColour::Green);
    } else {
        sheet.setShown(best, false);
        sheet.setShown(durch, true);
        sheet.setShown(durch2, false);
        sheet.setColour(punkte, TextColour::Red);
        // The zero is checked first, since a negative z is also below 6 and would get the wrong
        // reason.
        if (z < 0) {
            sheet.setText(durch, QStringLiteral("Sie haben min. einen Prüfungskurs in der 13 mit 0 Punkten"));
            sheet.setText(durch2, QStringLiteral("und würden erst gar nicht für die mündliche Prüfung zugelassen!"));
            sheet.setShown(durch2, true);
        } else if (z < 6) {
            sheet.setText(durch, QStringLiteral(
                                     "Leider Durchgefallen, da Sie nicht genügend Punkte in einem Fach erreicht haben!"));
        } else {
            sheet.setText(durch, QStringLiteral("Leider Durchgefallen, da Sie zu wenige Gesamtpunkte haben."));
        }
    }

    sheet.setText(punkte, QString::number(t));
    sheet.setShown(QStringLiteral("Lpr"), true);
    sheet.setShown(punkte, true);
    sheet.setShown(QStringLiteral("Lprq"), true);
}

} // namespace zensoria
