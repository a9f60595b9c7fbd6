// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/ClassFolder.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::batch {

namespace {

// Both functions below use this list, so a listed file is either evaluated or reported as skipped,
// not both. Without QDir::CaseSensitive the patterns also match endings such as ".DAT".
QStringList dataFileNames(const QDir &dir)
{
    return dir.entryList({u"*.dat"_s, u"*.json"_s}, QDir::Files);
}

} // namespace

QStringList classFolderFiles(const QString &folder)
{
    const QDir dir(folder);
    QStringList files;
    for (const QString &name : dataFileNames(dir))
        files.append(dir.filePath(name));
    return files;
}

QStringList classFolderSkipped(const QString &folder)
{
    const QDir dir(folder);
    QStringList skipped;
    const QStringList data = dataFileNames(dir);
    // Exact name comparison is enough, since both listings come from the same folder.
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
        if (!data.contains(name))
            skipped.append(name);
    return skipped;
}

} // namespace zensoria::batch
