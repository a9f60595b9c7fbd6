// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/FileEvaluation.h"
#include "classoverview/ClassRow.h"

#include <QByteArray>
#include <QStringList>
#include <functional>

namespace zensoria::batch {

struct AbiPro2010Evaluation;

// What a worker makes of a file's result for the output (text, JSON, ...),
// for either rule set, and whether it also makes the file's class row.
struct OutputFormat {
    std::function<QByteArray(const FileEvaluation &)> mss840;
    std::function<QByteArray(const AbiPro2010Evaluation &)> abipro2010;
    bool classRows = false;
    // The call is for documents of today's rules only: a data file of the
    // 840 points counts as not evaluated.
    bool mss840Refused = false;
};

// What the delivery needs of a file. The result itself stays with the thread
// that made it, which also frees it: memory freed by another thread than the
// one that took it slows both down.
struct FileOutcome {
    QByteArray output;
    bool failed = false; // not loaded, not evaluated, or stopped before the stages
    bool htmlWritten = false;
    std::optional<QString> htmlError;
    std::optional<classoverview::ClassRow> row; // when the format asks for class rows
};

// Takes one file's outcome on the calling thread; false stops the batch
// (nothing further would reach the reader): no file is started after that,
// and the files under way are dropped.
using Delivery = std::function<bool(const FileOutcome &)>;

// Evaluates the files on `threads` threads, each by the rules its content
// calls for (a document of today's rules or a data file of the 840 points), (1: on the calling thread alone)
// and delivers the results strictly in the order of `files`, so the output
// is the same for any number of threads. A file that fails is a result like
// any other and never stops the others. The outputs waiting for delivery
// hold at most kPendingOutputBytes, and beyond that at most one file's output
// per thread, however many and however large the files are: when the delivery
// is slow (a slow reader of the output), the workers wait.
inline constexpr qsizetype kPendingOutputBytes = qsizetype(32) << 20;
void evaluateInOrder(const QStringList &files, int threads, const HtmlRequest *html, const OutputFormat &format,
    const Delivery &deliver);

// The number of threads -j uses by default: the processors this process may run on.
int defaultThreadCount();

} // namespace zensoria::batch
