// SPDX-License-Identifier: GPL-3.0-or-later
#include "classoverview/OverviewPage.h"

#include "base/qt/QtText.h"
#include "classtable/ClassTablePage.h"

namespace zensoria::classoverview {

namespace {

// Bridges this namespace's Qt types to the page builder in classtable: tableRows converts the
// rows, each skipped file's two QStrings become UTF-8, fileNameOrder supplies the collation, and
// the finished std::string is copied into a QByteArray byte for byte.
QByteArray bytes(const std::string &text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace

QByteArray overviewPage(const QList<ClassRow> &rows)
{
    return overviewPage(rows, {});
}

QByteArray overviewPage(const QList<ClassRow> &rows, const QList<SkippedFile> &skipped)
{
    std::vector<classtable::SkippedFile> files;
    files.reserve(std::size_t(skipped.size()));
    for (const SkippedFile &f : skipped)
        files.push_back({base::toUtf8(f.datei), base::toUtf8(f.grund)});
    return bytes(classtable::overviewPage(tableRows(rows), files, fileNameOrder()));
}

} // namespace zensoria::classoverview
