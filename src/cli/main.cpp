// SPDX-License-Identifier: GPL-3.0-or-later
// zensoria-auswertung: evaluates saved data files from the command line, each
// exactly as the window's "Laden" and "Errechnen" would, as text or JSON Lines.

#include "cli/AbiPro2010Evaluation.h"
#include "cli/CommandLine.h"
#include "cli/FileEvaluation.h"
#include "cli/Planning.h"
#include "cli/Report.h"

#include <QCoreApplication>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria::cli;

namespace {

// False when the bytes did not all arrive (a full disk, a closed stream).
bool write(std::FILE *stream, const QByteArray &bytes)
{
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size());
    return std::fflush(stream) == 0 && written;
}

void complain(const QString &text)
{
    write(stderr, (u"zensoria-auswertung: "_s + text + u'\n').toUtf8());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();

    if (isConversionCall(arguments))
        return runConversion(arguments);
    const ParseResult parsed = parseCommandLine(arguments);
    if (!parsed.error.isEmpty()) {
        complain(parsed.error);
        write(stderr, (usageLine() + u"\nMehr dazu: zensoria-auswertung --help\n"_s).toUtf8());
        return 2;
    }
    if (!parsed.note.isEmpty())
        complain(parsed.note);
    const Options &options = parsed.options;
    // Results that never reached standard output must not end as success.
    const auto outputLost = [] {
        complain(u"Die Ausgabe konnte nicht geschrieben werden."_s);
        return 1;
    };
    if (options.help)
        return write(stdout, helpText().toUtf8()) ? 0 : outputLost();
    if (isPlanning(options))
        return runPlanning(options);

    std::optional<HtmlRequest> html;
    if (options.htmlPath)
        html = HtmlRequest{*options.htmlPath, options.name};

    int status = 0;
    bool first = true;
    bool outputWritten = true;
    for (const QString &file : options.dataFiles) {
        // A document of today's rules, told apart by its content.
        if (const auto rules = abiPro2010Rules(file)) {
            const AbiPro2010Evaluation result = evaluateAbiPro2010File(file, *rules, html ? &html->path : nullptr);
            if (result.failed())
                status = 1;
            if (options.json) {
                outputWritten = write(stdout, abiPro2010JsonLine(result)) && outputWritten;
            } else {
                outputWritten =
                    write(stdout, ((first ? QString() : u"\n"_s) + abiPro2010Text(result)).toUtf8()) && outputWritten;
                first = false;
            }
            if (html && !result.htmlWritten) {
                complain(u"Der HTML-Bericht %1 wurde nicht geschrieben: %2"_s.arg(
                    html->path, result.htmlError.value_or(u"die Datendatei wurde nicht ausgewertet."_s)));
                status = 1;
            }
            if (!outputWritten)
                break;
            continue;
        }
        const FileEvaluation result = evaluateFile(file, html ? &*html : nullptr);
        if (result.error || result.stop)
            status = 1;
        if (options.json) {
            outputWritten = write(stdout, jsonLine(result)) && outputWritten;
        } else {
            outputWritten =
                write(stdout, ((first ? QString() : u"\n"_s) + textReport(result)).toUtf8()) && outputWritten;
            first = false;
        }
        if (html && !result.htmlWritten) {
            complain(u"Der HTML-Bericht %1 wurde nicht geschrieben: %2"_s.arg(
                html->path, result.htmlError.value_or(u"die Datendatei wurde nicht ausgewertet."_s)));
            status = 1;
        }
        if (!outputWritten)
            break; // nothing further would reach the reader either
    }
    return outputWritten ? status : outputLost();
}
