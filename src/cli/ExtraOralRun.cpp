// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ExtraOralRun.h"

#include "base/RuleSet.h"
#include "cli/JsonText.h"
#include "cli/Report.h"
#include "cli/VisibleText.h"

#include "abipro2010/ExtraOral.h"
#include "batch/DocumentFiles.h"

using namespace Qt::Literals::StringLiterals;

namespace zensoria::cli {

using namespace abipro2010;

namespace {

// Covers one option from the command line to its output: recognising it, refusing options it
// cannot be combined with, its help lines, and the answer for a file. A document goes to
// extraOralOutput, which computes the extra oral results from the finished evaluation; a data file
// of the other rules goes to extraOralRefusal. Both fall back to the ordinary report when the
// evaluation itself failed, so the cause is told before anything about the option.
const QString kZusatzpruefung = u"--zusatzpruefung"_s;

QString refusalText()
{
    return u"--zusatzpruefung gilt nur für Dokumente der heutigen Regeln (900 Punkte, AbiPrO 2010); dies ist eine Datendatei der 840-Punkte-Regeln."_s;
}

QByteArray bytes(const std::string &text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace

bool isExtraOralOption(const QString &arg)
{
    return arg == kZusatzpruefung;
}

// Names only the first conflict found. Without --zusatzpruefung the answer is empty at once, so
// the other options stay free to be used on their own.
QString extraOralError(const Options &options)
{
    if (!options.zusatzpruefung)
        return {};
    if (options.ziel || options.offen)
        return u"--zusatzpruefung geht nicht zusammen mit --ziel und --offen"_s;
    if (options.csv)
        return u"--zusatzpruefung geht nicht zusammen mit --csv"_s;
    if (options.htmlPath)
        return u"--zusatzpruefung geht nicht zusammen mit --html"_s;
    if (options.uebersichtPath)
        return u"--zusatzpruefung geht nicht zusammen mit --uebersicht"_s;
    return {};
}

QString extraOralUsageLine()
{
    return u"       zensoria-auswertung --zusatzpruefung [--json] [-j N] [--] DOKUMENT..."_s;
}

QString extraOralHelp()
{
    return u"  --zusatzpruefung\n"
           "                 \"Lohnt sich eine zusätzliche mündliche Prüfung?\": für jedes\n"
           "                 schriftliche Prüfungsfach ohne mündliches Ergebnis das Ergebnis\n"
           "                 mit jeder Punktzahl 0 bis 15 in einer zusätzlichen mündlichen\n"
           "                 Prüfung und ein Satz dazu (nur Dokumente der heutigen Regeln)\n"_s;
}

QByteArray extraOralOutput(const AbiPro2010Evaluation &e, bool json)
{
    // This has to come first: the lines below dereference the document and the result.
    if (e.failed())
        return json ? abiPro2010JsonLine(e) : abiPro2010Text(e).toUtf8();
    ExtraOral extra = extraOral(*e.load.document, *e.result);
    const std::string file = batch::textBytes(e.file);
    // Only one branch of the conditional runs, so the move in the text branch cannot empty what
    // the JSON branch reads. The JSON line gets its newline here, the text block is passed on as
    // it comes.
    return bytes(
        json ? extraOralJsonLine(file, e.rules, extra) + '\n' : extraOralTextBlock(file, e.rules, std::move(extra)));
}

QByteArray extraOralRefusal(const FileEvaluation &r, bool json)
{
    if (r.error || r.stop)
        return json ? jsonLine(r) : textReport(r);
    if (!json)
        return (visibleText(r.file) + u": "_s + refusalText() + u'\n').toUtf8();
    // The object is put together by hand as datei, regelwerk, fehler. appendJsonString brings its
    // own quotes, so only the key of the rules is quoted here.
    QByteArray out = "{\"datei\":";
    appendJsonString(out, r.file);
    const std::string_view key = base::ruleSetKey(base::RuleSet::Mss840);
    out += ",\"regelwerk\":\"";
    out += QByteArrayView(key.data(), qsizetype(key.size()));
    out += "\",\"fehler\":";
    appendJsonString(out, refusalText());
    return out + "}\n";
}

} // namespace zensoria::cli
