// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Conversion.h"

#include "base/VisibleText.h"
#include "base/qt/Failure.h"
#include "batch/DocumentFiles.h"
#include "batch/DocumentLines.h"
#include "cli/Complaint.h"

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::cli {

using batch::textBytes;

// Carries out the one call that rewrites a document for another set of rules. The arguments are
// recognised first, then checked step by step, and only then is the input read, converted in
// memory and written out. The output path is written only after the conversion has produced bytes,
// so an input that cannot be read or converted leaves it alone. Wrong arguments give status 2,
// failures with the files or the output status 1.
bool isConversionCall(const QStringList &arguments)
{
    for (const QString &a : arguments) {
        if (a == u"--")
            return false;
        if (a == u"--umwandeln")
            return true;
    }
    return false;
}

int runConversion(const QStringList &arguments)
{
    // Exactly: --umwandeln ZIEL EIN AUS ("--" may come before EIN).
    QStringList rest = arguments;
    // Any index but 0 is refused: with --json in front the index is 1, and a missing option gives
    // -1.
    const qsizetype at = rest.indexOf(u"--umwandeln"_s);
    if (at != 0) {
        complain(u"--umwandeln steht für sich allein: zensoria-auswertung --umwandeln mss2014|mss2027 EIN AUS"_s);
        return 2;
    }
    rest.removeFirst();
    // The option is gone by now, so ZIEL is at 0 and a separator can only stand at 1. It is
    // dropped only when four arguments are left; with three, "--" counts as the input name.
    if (rest.size() == 4 && rest.at(1) == u"--")
        rest.removeAt(1);
    if (rest.size() != 3) {
        complain(u"--umwandeln braucht ZIEL, EIN und AUS: zensoria-auswertung --umwandeln mss2014|mss2027 EIN AUS"_s);
        return 2;
    }
    const batch::Checked<abipro2010::Rules> checked = batch::conversionTarget(textBytes(rest.at(0)));
    if (!checked.value) {
        complain(checked.errors.front());
        return 2;
    }
    const abipro2010::Rules target = *checked.value;
    const QString &in = rest.at(1);
    const QString &out = rest.at(2);
    if (in.isEmpty() || out.isEmpty()) {
        complain(u"--umwandeln braucht zwei Dateinamen"_s);
        return 2;
    }

    const batch::DocumentBytes read = batch::readDocumentFile(in);
    batch::Conversion conversion;
    if (read.bytes)
        conversion = batch::convertDocument(*read.bytes, target);
    else
        conversion.errors.push_back(read.error);
    if (!conversion.bytes) {
        complain(u"%1 konnte nicht umgewandelt werden:"_s.arg(in));
        for (const std::string &error : conversion.errors)
            complain("  " + error);
        return 1;
    }
    try {
        batch::writeDocumentBytes(*conversion.bytes, out);
    } catch (const Failure &f) {
        complain(f.text());
        return 1;
    }
    // Input errors do not stop the conversion and leave the status at 0; this is only a hint.
    if (conversion.inputErrors)
        complain(u"Hinweis: %1 enthält Eingabefehler; sie sind mit umgewandelt worden."_s.arg(in));
    if (conversion.from != target && conversion.before && conversion.after) {
        const std::string line = base::visibleText(textBytes(in)) + " (" + abipro2010::rulesTitle(*conversion.from)
            + ") → " + base::visibleText(textBytes(out)) + " (" + abipro2010::rulesTitle(target) + "): "
            + batch::conversionSummary(*conversion.before) + " → " + batch::conversionSummary(*conversion.after) + '\n';
        // The flush is checked as well, because a buffered write can seem to succeed and fail only
        // when the bytes leave the buffer.
        if (std::fwrite(line.data(), 1, line.size(), stdout) != line.size() || std::fflush(stdout) != 0) {
            // The file is written; only the line about it is lost.
            complain(u"%1 wurde geschrieben; nur die Zeile mit dem Ergebnis vorher und nachher konnte nicht "
                     u"auf die Standardausgabe geschrieben werden."_s.arg(out));
            return 1;
        }
    }
    return 0;
}

} // namespace zensoria::cli
