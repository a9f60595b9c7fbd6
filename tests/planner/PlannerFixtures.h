// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Data files for the planner's tests: written by the program's own writer,
// then filled cell by cell at the offsets the record layout documents.

#include "cli/DataFiles.h"
#include "planner/OpenGroup.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

namespace zensoria::testing {

// The documented offsets: the eleven course blocks of 35 bytes start with a
// name of 31 bytes, then the four semesters; the four examination results
// follow at 385 .. 388 (389 is the BLL, never open).
inline QList<int> documentedOffsets(planner::OpenGroup group)
{
    QList<int> out;
    if (group == planner::OpenGroup::Pruefungen)
        return {385, 386, 387, 388};
    for (int row = 0; row < 11; ++row)
        out.append(35 * row + 31 + int(group));
    return out;
}

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The file with every open cell set to `points`, as a user would fill them in.
inline QByteArray filled(QByteArray bytes, const planner::OpenGroups &open, int points)
{
    for (planner::OpenGroup g : open)
        for (int offset : documentedOffsets(g))
            bytes[offset] = char(points);
    return bytes;
}

} // namespace zensoria::testing
