// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the data files of the shipped examples with the program's own
// "Speichern", from sheets filled as a pupil fills them:
//   make_examples FOLDER
// writes FOLDER/abi-beispiel.dat and the data files of FOLDER/klasse/ (the
// documents of today's rules there are text and kept as they are). Each file
// is saved under its own name from inside its folder, so the path stored in
// the record is that name and the bytes are the same on every machine.
#include "base/qt/ScriptedDialogs.h"
#include "mss840/sheet/Notenblatt.h"
#include "mss840/storage/DataFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <cstdio>
#include <initializer_list>
#include <utility>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::mss840;

namespace {

using Row = std::pair<const char16_t *, std::array<int, 4>>;

struct Example {
    const char16_t *file; // relative to the folder given
    int kombination;
    std::initializer_list<Row> rows;
    std::array<int, 4> exams; // EALK1, EALK2, EALK3, EAGK4
    std::initializer_list<const char16_t *> checked;
    int bll; // 0: none
};

// Combination 1: Leistungskurse Fremdsprache, Mathematik, Deutsch, the oral
// examination in Gemeinschaftskunde.
const Example kExamples[] = {
    // Passes, with a BLL that replaces the weakest examination.
    {u"abi-beispiel.dat", 1,
        {{u"ELK1", {11, 12, 10, 12}}, {u"ELK2", {9, 10, 8, 11}}, {u"ELK3", {8, 9, 9, 10}}, {u"EGK1", {10, 11, 10, 12}},
            {u"EGK2", {7, 6, 8, 9}}, {u"EGK3", {12, 11, 13, 12}}, {u"EGK4", {13, 14, 13, 14}}, {u"EGK5", {5, 6, 7, 6}},
            {u"EGK6", {10, 9, 11, 10}}, {u"EWK1", {12, 12, 13, 13}}, {u"EWK2", {8, 7, 9, 8}}},
        {11, 9, 10, 12}, {u"RBLK3", u"CBBLL"}, 13},
    {u"klasse/anna.dat", 1,
        {{u"ELK1", {10, 10, 11, 11}}, {u"ELK2", {12, 12, 13, 12}}, {u"ELK3", {9, 8, 9, 10}}, {u"EGK1", {9, 10, 10, 9}},
            {u"EGK2", {8, 8, 7, 9}}, {u"EGK3", {11, 10, 11, 12}}, {u"EGK4", {14, 13, 14, 15}}, {u"EGK5", {6, 6, 5, 7}},
            {u"EGK6", {9, 9, 10, 10}}, {u"EWK1", {11, 12, 12, 11}}, {u"EWK2", {7, 8, 6, 7}}},
        {10, 13, 9, 11}, {u"RBLK3"}, 0},
    // A Leistungskurs with 0 points in 12/1: not passed.
    {u"klasse/ben.dat", 1,
        {{u"ELK1", {6, 0, 5, 6}}, {u"ELK2", {7, 6, 7, 8}}, {u"ELK3", {5, 6, 5, 7}}, {u"EGK1", {6, 7, 6, 7}},
            {u"EGK2", {5, 5, 6, 5}}, {u"EGK3", {8, 7, 8, 9}}, {u"EGK4", {10, 11, 10, 10}}, {u"EGK5", {4, 5, 5, 4}},
            {u"EGK6", {7, 6, 7, 7}}, {u"EWK1", {8, 8, 9, 8}}, {u"EWK2", {5, 6, 5, 6}}},
        {6, 7, 5, 8}, {u"RBLK3"}, 0},
    // Combination 3, with the oral examination chosen.
    {u"klasse/carla.dat", 3,
        {{u"ELK1", {12, 13, 12, 13}}, {u"ELK2", {11, 11, 12, 12}}, {u"ELK3", {10, 9, 10, 11}},
            {u"EGK1", {10, 10, 11, 11}}, {u"EGK2", {9, 10, 9, 10}}, {u"EGK3", {12, 12, 11, 12}},
            {u"EGK4", {11, 12, 12, 11}}, {u"EGK5", {13, 12, 13, 13}}, {u"EGK6", {8, 9, 8, 9}}, {u"EWK1", {7, 8, 8, 7}},
            {u"EWK2", {14, 13, 14, 14}}},
        {12, 11, 10, 13}, {u"RBLK2", u"RBGK5"}, 0},
};

bool save(const QDir &folder, const Example &e)
{
    const QFileInfo target(folder.filePath(QString::fromUtf16(e.file)));
    if (!QDir().mkpath(target.path()) || !QDir::setCurrent(target.path()))
        return false;
    // A new file, so that "Speichern" has nothing to ask.
    if (target.exists() && !QFile::remove(target.filePath()))
        return false;
    ScriptedDialogs dialogs(false);
    Notenblatt sheet(dialogs);
    sheet.setChecked(u"NautoAus"_s, true);
    sheet.setText(u"EKN"_s, QString::number(e.kombination));
    Pnummer(sheet);
    for (const Row &row : e.rows)
        for (int s = 1; s <= 4; ++s)
            sheet.setText(cellName(row.first, s), QString::number(row.second[size_t(s - 1)]));
    for (int n = 1; n <= 3; ++n)
        sheet.setText(u"EALK%1"_s.arg(n), QString::number(e.exams[size_t(n - 1)]));
    sheet.setText(u"EAGK4"_s, QString::number(e.exams[3]));
    for (const char16_t *button : e.checked)
        sheet.setChecked(QString::fromUtf16(button), true);
    if (e.bll)
        sheet.setText(u"EBLL"_s, QString::number(e.bll));
    sheet.setText(u"EADD"_s, target.fileName());
    // "Speichern" writes without a question (the file is new); anything else is a fault.
    return Pspeichern(sheet).written() && QFileInfo(target.fileName()).size() == 424 && dialogs.log().isEmpty();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: make_examples ORDNER\n");
        return 2;
    }
    const QDir folder(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath());
    for (const Example &e : kExamples) {
        if (!save(folder, e)) {
            std::fprintf(stderr, "make_examples: %s nicht geschrieben\n", qPrintable(QString::fromUtf16(e.file)));
            return 1;
        }
    }
    // Unreadable on purpose: text, far too short for a data file.
    QFile broken(folder.filePath(u"klasse/kaputt.dat"_s));
    if (!broken.open(QIODevice::WriteOnly | QIODevice::Truncate) || broken.write("Das ist keine Datendatei.\n") != 26) {
        std::fprintf(stderr, "make_examples: klasse/kaputt.dat nicht geschrieben\n");
        return 1;
    }
    return 0;
}
