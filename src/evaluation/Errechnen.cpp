// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluation/Errechnen.h"

#include "sheet/Notenblatt.h"

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

void pErrechnen(Notenblatt &sheet)
{
    // The abgestuft Leistungskurs weighs 2, the oral subject 1, so the count
    // says at once which of the two choices is missing.
    int count = 0;
    for (int n = 1; n <= 3; ++n)
        if (sheet.checked(field::RBLK(n)))
            count += 2;
    for (int n = 1; n <= 6; ++n)
        if (sheet.checked(field::RBGK(n)))
            count += 1;

    switch (count) {
    case 0:
        sheet.dialogs().message(u"Bitte wählen Sie das abgestufte Fach und Ihr 4. Prüfungsfach aus!"_s);
        return;
    case 1:
        sheet.dialogs().message(u"Bitte wählen Sie das abgestufte Fach aus!"_s);
        return;
    case 2:
        sheet.dialogs().message(u"Bitte wählen Sie Ihr 4. Prüfungsfach aus!"_s);
        return;
    case 3:
        break;
    default:
        return;
    }

    // All five always run; a failed part only leaves its fail indicator shown.
    pLKQualifikation(sheet);
    pPruefungsqualifikation(sheet);
    pGKQualifikation(sheet);
    pGKErgebnis(sheet);
    pGesamtergebnis(sheet);
}

} // namespace zensoria
