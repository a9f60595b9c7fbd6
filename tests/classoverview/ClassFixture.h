// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small class of both rule sets. The 840-point data files are written by
// the program's own writer: passed, failed in different parts, stopped before
// the run, unreadable, and file names that a spreadsheet would misread. The
// documents of today's rules are the files in klasse/ beside this header:
// passed up to 2026 and from 2027, failed in Block I and in Block II, an
// input error, and names that a spreadsheet would misread.

#include "cli/DataFiles.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace zensoria::testing {

// The files in the order a directory listing sorted by name shows them.
inline QStringList classFixtureFiles()
{
    return {u"=1+1.dat"_s, u"anna.dat"_s, u"beispiel2027.json"_s, u"Bernd BLL.dat"_s, u"carla.dat"_s, u"david.dat"_s,
        u"emil.dat"_s, u"fiona.json"_s, u"greta.json"_s, u"hanna.json"_s, u"ida.json"_s, u"jan.json"_s, u"kaputt.dat"_s,
        u"Müller; \"Max\".dat"_s, u"ohne_wahl.dat"_s};
}

inline bool writeClassFixture(const QString &folder)
{
    const QDir dir(folder);
    const auto at = [&](const QString &name) { return dir.filePath(name); };
    bool ok = passingSheet(SheetBuilder(1)).saveTo(at(u"anna.dat"_s))
        && passingSheet(SheetBuilder(1)).saveTo(at(u"=1+1.dat"_s))
        && passingSheet(SheetBuilder(1)).saveTo(at(u"Müller; \"Max\".dat"_s))
        // The BLL's 15 points replace the weaker examination: 567, 2,2.
        && passingSheet(SheetBuilder(1)).set(u"EBLL"_s, 15).saveTo(at(u"Bernd BLL.dat"_s))
        // A 0 in a counted Leistungskurs cell and a 0 in semester 13 of
        // another: both the Leistungskurse and the examinations fail.
        && passingSheet(SheetBuilder(1)).set(u"ELK1_12_1"_s, 0).set(u"ELK2_13"_s, 0).saveTo(at(u"carla.dat"_s))
        // The Naturwissenschaft row must come in whole, and it holds a 0.
        && passingSheet(SheetBuilder(1)).set(u"EGK2_11_2"_s, 0).saveTo(at(u"david.dat"_s))
        // Weaker examinations: the lowest total of the class.
        && passingSheet(SheetBuilder(1)).set(u"EALK1"_s, 5).set(u"EAGK4"_s, 5).saveTo(at(u"emil.dat"_s))
        // Combination 3 fixes no choice: "Errechnen" refuses to run.
        && SheetBuilder(3).saveTo(at(u"ohne_wahl.dat"_s));
    QFile broken(at(u"kaputt.dat"_s));
    ok = ok && broken.open(QIODevice::WriteOnly) && broken.write("kein Notendatensatz") > 0;
    const QDir documents(QString::fromUtf8(ZENSORIA_CLASS_FIXTURES));
    for (const QString &name : documents.entryList({u"*.json"_s}, QDir::Files))
        ok = ok && QFile::copy(documents.filePath(name), at(name));
    return ok;
}

} // namespace zensoria::testing
