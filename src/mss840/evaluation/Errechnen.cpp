// SPDX-License-Identifier: GPL-3.0-or-later
#include "mss840/evaluation/Errechnen.h"

#include "mss840/sheet/Notenblatt.h"

using namespace Qt::Literals::StringLiterals;

namespace zensoria::mss840 {

namespace {

void tell(Notenblatt &sheet, std::u16string_view text)
{
    sheet.dialogs().message(QString::fromUtf16(text.data(), qsizetype(text.size())));
}

} // namespace

bool isPreconditionMessage(const QString &text)
{
    const auto &m = kPreconditionMessages;
    for (std::u16string_view known : {m.nothingChosen, m.abgestuftMissing, m.oralMissing})
        if (QStringView(text) == QStringView(known.data(), qsizetype(known.size())))
            return true;
    return false;
}

std::optional<Result> pErrechnen(Notenblatt &sheet)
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
        tell(sheet, kPreconditionMessages.nothingChosen);
        return std::nullopt;
    case 1:
        tell(sheet, kPreconditionMessages.abgestuftMissing);
        return std::nullopt;
    case 2:
        tell(sheet, kPreconditionMessages.oralMissing);
        return std::nullopt;
    case 3:
        break;
    default:
        return std::nullopt;
    }

    // All five always run; a failed part only leaves its fail indicator shown.
    Result result;
    // With a count of 3 one Leistungskurs is abgestuft, so the stage decides.
    result.leistungskurse = pLKQualifikation(sheet).value_or(PartResult{});
    ExaminationResult examination = pPruefungsqualifikation(sheet);
    result.pruefungen = std::move(examination.part);
    result.bll = std::move(examination.bll);
    const GKResult search = pGKQualifikation(sheet);
    result.grundkurse = pGKErgebnis(sheet);
    FinalResult final = pGesamtergebnis(sheet);
    result.total = final.total;
    result.grade = std::move(final.grade);

    result.broughtIn = search.bold;
    return result;
}

} // namespace zensoria::mss840
