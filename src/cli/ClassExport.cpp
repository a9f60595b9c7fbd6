// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ClassExport.h"

#include "base/qt/Failure.h"
#include "base/qt/FileAccess.h"
#include "batch/ClassRows.h"
#include "batch/DocumentEvaluation.h"
#include "classoverview/ClassCsv.h"
#include "classoverview/OverviewPage.h"
#include "cli/CommandLine.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::cli {

using namespace batch;

// Only a reference to the options is kept, so they must outlive this object and keep their values
// until finish() has run.
ClassExport::ClassExport(const Options &options) : m_options(options)
{
}

void ClassExport::add(const FileEvaluation &result)
{
    if (wanted())
        add(classRow(result));
}

void ClassExport::add(const AbiPro2010Evaluation &result)
{
    if (wanted())
        add(classRow(result));
}

void ClassExport::add(classoverview::ClassRow row)
{
    if (m_options.csv) {
        // The flag is needed because takeLines() empties m_lines between rows: an empty buffer
        // does not mean that the head is still due.
        if (!m_headDone)
            m_lines += classoverview::csvHead();
        m_headDone = true;
        m_lines += classoverview::csvLine(row);
    }
    // The move comes last, since csvLine() above still reads the row when both outputs are asked
    // for.
    if (m_options.uebersichtPath)
        m_rows.append(std::move(row));
}

QByteArray ClassExport::takeLines()
{
    // With --ausgabe the lines stay gathered here, and finish() writes them as one file.
    if (!m_options.csv || m_options.ausgabePath)
        return {};
    return std::exchange(m_lines, QByteArray());
}

bool ClassExport::wanted() const
{
    return m_options.csv || m_options.uebersichtPath.has_value();
}

QByteArray ClassExport::overview() const
{
    // The page names the files a folder left out, as the class window's does.
    if (m_options.skippedFiles.isEmpty())
        return classoverview::overviewPage(m_rows);
    QList<classoverview::SkippedFile> skipped;
    for (const QString &file : m_options.skippedFiles)
        skipped.append({file, u"weder .dat noch .json"_s});
    return classoverview::overviewPage(m_rows, skipped);
}

ClassExport::Outcome ClassExport::finish(
    const std::function<bool(const QByteArray &)> &writeOut, const std::function<void(const QString &)> &complain)
{
    Outcome outcome;
    // Each file goes through the temporary file and rename of every save, so
    // a failed write leaves an older table or page as it was.
    const auto writeFile = [&](const QString &path, const QByteArray &bytes, const QString &what) {
        try {
            writeNewFile(path, bytes, what);
        } catch (const Failure &f) {
            complain(f.text());
            outcome.failed = true;
        }
    };
    if (m_options.csv) {
        // Without a single row the head is still due, so an empty class gives a table of the head
        // alone.
        if (!m_headDone)
            m_lines += classoverview::csvHead();
        m_headDone = true;
        // Both ways leave m_lines empty. On standard output this is only the rest that takeLines()
        // has not handed out, which may be no bytes at all.
        if (m_options.ausgabePath)
            writeFile(*m_options.ausgabePath, std::exchange(m_lines, QByteArray()), u"Die CSV-Tabelle"_s);
        else
            outcome.outputWritten = writeOut(std::exchange(m_lines, QByteArray()));
    }
    // Reached even when the table failed, because writeFile() turns a Failure into a complaint;
    // one run can so report both files.
    if (m_options.uebersichtPath)
        writeFile(*m_options.uebersichtPath, overview(), u"Die Klassenübersicht"_s);
    return outcome;
}

} // namespace zensoria::cli
