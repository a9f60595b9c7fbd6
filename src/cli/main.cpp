// SPDX-License-Identifier: GPL-3.0-or-later
// zensoria-auswertung: evaluates saved data files from the command line, each
// exactly as the window's "Laden" and "Errechnen" would, as text or JSON Lines.

#include "base/qt/FileAccess.h"
#include "batch/BatchEvaluation.h"
#include "batch/DocumentEvaluation.h"
#include "batch/FileEvaluation.h"
#include "cli/ClassExport.h"
#include "cli/ClassListRun.h"
#include "cli/CommandLine.h"
#include "cli/Conversion.h"
#include "cli/ExtraOralRun.h"
#include "cli/Planning.h"
#include "cli/Report.h"
#include "cli/VisibleText.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace Qt::Literals::StringLiterals;

using namespace zensoria::batch;
using namespace zensoria::cli;

namespace {

// False when the bytes did not all arrive (a full disk, a closed stream).
bool write(std::FILE *stream, const QByteArray &bytes)
{
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size());
    return std::fflush(stream) == 0 && written;
}

// The same without the flush: for the results, which are flushed at the end.
bool writeBuffered(std::FILE *stream, QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return true; // nothing for this file (the CSV table has lines of its own)
    return std::fwrite(bytes.data(), 1, size_t(bytes.size()), stream) == size_t(bytes.size());
}

void complain(const QString &text)
{
    // Names and paths in the text stay on their line and cannot steer the terminal.
    write(stderr, (u"zensoria-auswertung: "_s + visibleText(text) + u'\n').toUtf8());
}

} // namespace

int main(int argc, char *argv[])
{
    // The arguments' bytes as they are: a file name that is not UTF-8 must
    // name that very file, not one with U+FFFD in its place.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(zensoria::pathFromBytes(argv[i]));
    // Beyond a file-size limit a write fails and says so instead of killing the run.
    std::signal(SIGXFSZ, SIG_IGN);
#if defined(__GLIBC__)
    // Each thread's heap grows and shrinks by 16 MiB of address space at a
    // time, not by the few pages a file needs: otherwise the threads spend
    // their time in the kernel, growing and trimming their heaps under one
    // lock of the process's memory map (on 15 threads a third of the run).
    // Address space only: what is touched is what counts.
    mallopt(M_TOP_PAD, 16 << 20);
#endif
    QCoreApplication app(argc, argv);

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
    if (options.version)
        return write(stdout, versionText().toUtf8()) ? 0 : outputLost();
    if (isClassListRun(options))
        return runClassList(options);
    for (const QString &note : options.folderNotes)
        complain(note);
    if (isPlanning(options))
        return runPlanning(options);

    std::optional<HtmlRequest> html;
    if (options.htmlPath)
        html = HtmlRequest{*options.htmlPath, options.name};

    // Reports are made on the worker threads; here they are written in the
    // order of the arguments. Standard output is flushed once at the end, and
    // a failed write stops the batch. With --csv the table follows once every
    // file has its row.
    ClassExport classExport(options);
    OutputFormat format;
    if (options.zusatzpruefung) {
        const bool json = options.json;
        format.mss840 = [json](const FileEvaluation &r) { return extraOralRefusal(r, json); };
        format.abipro2010 = [json](const AbiPro2010Evaluation &r) { return extraOralOutput(r, json); };
        format.mss840Refused = true;
    } else if (options.csv) {
        format.mss840 = [](const FileEvaluation &) { return QByteArray(); };
        format.abipro2010 = [](const AbiPro2010Evaluation &) { return QByteArray(); };
    } else if (options.json) {
        format.mss840 = jsonLine;
        format.abipro2010 = abiPro2010JsonLine;
    } else {
        format.mss840 = [](const FileEvaluation &r) { return textReport(r); };
        format.abipro2010 = [](const AbiPro2010Evaluation &r) { return abiPro2010Text(r).toUtf8(); };
    }
    format.classRows = classExport.wanted();
    const bool textBlocks = !options.csv && !options.json;
    int status = options.emptyFolder ? 1 : 0;
    bool first = true;
    bool outputWritten = true;
    evaluateInOrder(options.dataFiles, options.threads.value_or(defaultThreadCount()), html ? &*html : nullptr, format,
        [&](const FileOutcome &result) {
            if (result.failed)
                status = 1;
            if (result.row) {
                classExport.add(*result.row);
                // The table's lines go out as they come: no row waits for the end.
                if (const QByteArray lines = classExport.takeLines(); !lines.isEmpty())
                    outputWritten = writeBuffered(stdout, lines) && outputWritten;
            }
            if (textBlocks && !first)
                outputWritten = writeBuffered(stdout, "\n") && outputWritten;
            first = false;
            outputWritten = writeBuffered(stdout, result.output) && outputWritten;
            if (html && !result.htmlWritten) {
                // The report's result first, as a reader of both streams expects.
                outputWritten = std::fflush(stdout) == 0 && outputWritten;
                complain(u"Der HTML-Bericht %1 wurde nicht geschrieben: %2"_s.arg(
                    html->path, result.htmlError.value_or(u"die Datendatei wurde nicht ausgewertet."_s)));
                status = 1;
            }
            return outputWritten; // nothing further would reach the reader either
        });
    outputWritten = std::fflush(stdout) == 0 && outputWritten;
    if (outputWritten) {
        const ClassExport::Outcome done =
            classExport.finish([](const QByteArray &bytes) { return write(stdout, bytes); }, complain);
        if (done.failed)
            status = 1;
        outputWritten = done.outputWritten;
    }
    return outputWritten ? status : outputLost();
}
