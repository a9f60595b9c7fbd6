// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Data files for the planner's tests: written by the program's own writer,
// then filled cell by cell at the offsets the record layout documents.

#include "cli/DataFiles.h"
#include "cli/ProgramRun.h"
#include "planner/OpenGroup.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <algorithm>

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

// The document of today's rules with every open result set to `points`, as a
// user would fill it in: a semester that is not taken (null) stays so, and so
// does an examination that is not taken.
inline QJsonObject filledDocument(QJsonObject doc, const planner::OpenGroups &open, int points)
{
    QJsonArray subjects = doc[u"faecher"_s].toArray();
    for (int i = 0; i < subjects.size(); ++i) {
        QJsonObject subject = subjects[i].toObject();
        QJsonArray semesters = subject[u"halbjahre"_s].toArray();
        for (int s = 0; s < 4; ++s)
            if (std::find(open.begin(), open.end(), planner::OpenGroup(s)) != open.end() && !semesters[s].isNull())
                semesters[s] = points;
        subject[u"halbjahre"_s] = semesters;
        // operator[] of a non-const object would add the keys it looks up.
        if (std::find(open.begin(), open.end(), planner::OpenGroup::Pruefungen) != open.end()
            && subject.value(u"pruefung"_s).isObject()) {
            QJsonObject exam = subject.value(u"pruefung"_s).toObject();
            for (const QString &key : {u"schriftlich"_s, u"muendlich"_s})
                if (!exam.value(key).isNull())
                    exam[key] = points;
            subject[u"pruefung"_s] = exam;
        }
        subjects[i] = subject;
    }
    doc[u"faecher"_s] = subjects;
    return doc;
}

} // namespace zensoria::testing
