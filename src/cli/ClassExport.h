// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "classoverview/ClassRow.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace zensoria::batch {
struct FileEvaluation;
struct AbiPro2010Evaluation;
} // namespace zensoria::batch

namespace zensoria::cli {

struct Options;

// The class outputs of one call: the CSV table (--csv, to standard output or
// --ausgabe) and the overview page (--uebersicht). A row is kept until the
// end only for the overview, which counts and sorts them all; the table keeps
// only its lines, and on standard output not even those (takeLines()).
class ClassExport {
public:
    explicit ClassExport(const Options &options);

    void add(const batch::FileEvaluation &result);
    void add(const batch::AbiPro2010Evaluation &result);
    void add(classoverview::ClassRow row);
    // Whether the rows are wanted at all (--csv or --uebersicht).
    bool wanted() const;
    // The table's lines for standard output since the last call (the head
    // first); empty unless the table goes there.
    QByteArray takeLines();

    struct Outcome {
        bool failed = false;       // a file was not written: status 1
        bool outputWritten = true; // false when standard output lost bytes
    };
    // Writes what was asked for; every failure is told through complain.
    Outcome finish(
        const std::function<bool(const QByteArray &)> &writeOut, const std::function<void(const QString &)> &complain);

private:
    QByteArray overview() const;

    const Options &m_options;
    QList<classoverview::ClassRow> m_rows; // for the overview page
    QByteArray m_lines;                    // the table's lines not written yet
    bool m_headDone = false;
};

} // namespace zensoria::cli
