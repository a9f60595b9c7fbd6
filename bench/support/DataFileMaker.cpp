// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFileMaker.h"

#include "base/qt/ScriptedDialogs.h"
#include "mss840/sheet/Notenblatt.h"
#include "mss840/sheet/SubjectMenus.h"
#include "mss840/storage/DataFile.h"
#include "mss840/storage/Notendatensatz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <random>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::bench {

using namespace mss840;

namespace {

using Random = std::mt19937;

// Both bounds are inclusive, and low must not exceed high. The standard leaves the distribution's
// mapping open, so a seed repeats its files only with the same standard library.
int uniform(Random &random, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random);
}

// Mostly passing points, with zeros and weak courses now and then.
int points(Random &random)
{
    // Of 100 equally likely values, 0 to 2 give a zero, 3 to 14 a weak result and the other 85 a
    // pass: 14 still draws from 1..4, 15 already from 5..15.
    const int kind = uniform(random, 0, 99);
    if (kind < 3)
        return 0;
    if (kind < 15)
        return uniform(random, 1, 4);
    return uniform(random, 5, 15);
}

void pickRandom(Notenblatt &sheet, Random &random, const QString &field)
{
    const Menu *menu = findMenu(sheet.menu(field));
    // The draw comes last, so a field without a usable menu takes no number from the generator.
    // Otherwise one field in three keeps its name.
    if (!menu || menu->items.empty() || uniform(random, 0, 2) == 0)
        return;
    pickMenuItem(sheet, QString::fromUtf16(menu->name), uniform(random, 0, int(menu->items.size()) - 1), field);
}

void checkRandom(Notenblatt &sheet, Random &random, const char16_t *prefix, int count)
{
    if (uniform(random, 0, 49) == 0)
        return; // no choice: the run stops at its precondition
    QList<int> enabled;
    // Collecting the enabled buttons first makes the draw even among them: with 2 and 5 enabled,
    // index 0 or 1 checks button 2 or 5.
    for (int n = 1; n <= count; ++n)
        if (sheet.enabled(composed(prefix, n)))
            enabled.append(n);
    if (!enabled.isEmpty())
        sheet.setChecked(composed(prefix, enabled.at(uniform(random, 0, int(enabled.size()) - 1))), true);
}

bool writeSheet(const QString &path, Random &random)
{
    ScriptedDialogs dialogs(true);
    Notenblatt sheet(dialogs);
    sheet.setChecked(u"NautoAus"_s, true);
    sheet.setText(u"EKN"_s, QString::number(uniform(random, 1, 27)));
    // Works on the number in EKN, so that must be entered first; the picks below then refine the
    // names.
    Pnummer(sheet);
    for (int n = 1; n <= 3; ++n)
        pickRandom(sheet, random, composed(u"ELK", n, u"N"));
    for (int n = 1; n <= 6; ++n)
        pickRandom(sheet, random, composed(u"EGK", n));
    for (int n = 1; n <= 2; ++n)
        pickRandom(sheet, random, composed(u"EWK", n));
    for (const char16_t *row : kRows)
        for (int s = 1; s <= 4; ++s)
            sheet.setText(cellName(row, s), QString::number(points(random)));
    for (const char16_t *exam : {u"EALK1", u"EALK2", u"EALK3", u"EAGK4"})
        sheet.setText(QString::fromUtf16(exam), QString::number(points(random)));
    if (uniform(random, 0, 4) == 0) {
        sheet.setChecked(u"CBBLL"_s, true);
        sheet.setText(u"EBLL"_s, QString::number(points(random)));
    }
    checkRandom(sheet, random, u"RBLK", 3);
    checkRandom(sheet, random, u"RBGK", 6);
    // Pspeichern is handed only the sheet, so the path must be in it by now. The record keeps this
    // path, so the same seed in another folder gives different bytes.
    sheet.setText(u"EADD"_s, path);
    return Pspeichern(sheet).written() && QFileInfo(path).size() == record::kSize;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A record the windows never write, but a file may hold.
QByteArray rawRecord(Random &random)
{
    static const char16_t *const names[] = {u"Englisch", u"Physik", u"Sport", u"Musik", u"Mathe", u"Deutsch",
        u"Fremdsprache", u"Naturwissenschaft", u"FS/NW/INF", u"Künstlerisches Fach", u"Religion", u"Chemie",
        u"Französisch", u"Biologie", u"Informatik", u"Philosophie", u"Zeichen „€“ & <b>"};
    // Starts zeroed, so a byte that no layout entry covers stays zero.
    record::Bytes bytes{};
    for (const record::Entry &e : record::kLayout) {
        switch (e.slot) {
        case record::Slot::Name: {
            const QString text = QString::fromUtf16(names[uniform(random, 0, std::size(names) - 1)]);
            const auto slot = record::nameSlot(text);
            std::copy(slot.begin(), slot.end(), bytes.begin() + e.offset);
            break;
        }
        case record::Slot::Number:
            bytes[e.offset] = uint8_t(uniform(random, 0, 9) == 0 ? uniform(random, 0, 255) : points(random));
            break;
        case record::Slot::Choice:
            // Goes one past the last button: an entry with 3 buttons draws 0..4, and 4 matches
            // none.
            bytes[e.offset] = uint8_t(uniform(random, 0, e.buttons + 1));
            break;
        }
    }
    // The combination, now and then outside 1..27.
    for (const record::Entry &e : record::kLayout)
        if (e.phase == record::Phase::Combination)
            bytes[e.offset] = uint8_t(uniform(random, 0, 9) == 0 ? uniform(random, 0, 255) : uniform(random, 1, 27));
    return record::toByteArray(bytes);
}

QByteArray brokenRecord(Random &random)
{
    QByteArray bytes = rawRecord(random);
    // Half the records are cut to at most one byte less than full size, possibly to an empty file;
    // the rest keep their length.
    if (uniform(random, 0, 1) == 0)
        return bytes.left(uniform(random, 0, record::kSize - 1));
    bytes[0] = char(uniform(random, 31, 255)); // the name length of ELK1N
    return bytes;
}

} // namespace

// Stops at the first failure and returns an empty list, but files already written stay on disk.
QStringList makeDataFiles(const QString &folder, int count, uint32_t seed)
{
    Random random(seed);
    const QDir dir(folder);
    if (!dir.mkpath(u"."_s))
        return {};
    QStringList files;
    for (int i = 0; i < count; ++i) {
        // Pads to six digits, so 42 becomes s000042.dat; an existing file of that name is
        // overwritten.
        const QString path = dir.filePath(u"s%1.dat"_s.arg(i, 6, 10, QLatin1Char('0')));
        // Values 0..79 make a sheet, 80..96 a raw record, 97..99 a broken one. All files share one
        // generator, so an extra draw anywhere changes every later file.
        const int kind = uniform(random, 0, 99);
        const bool ok = kind < 80 ? writeSheet(path, random)
            : kind < 97           ? writeBytes(path, rawRecord(random))
                                  : writeBytes(path, brokenRecord(random));
        if (!ok)
            return {};
        files.append(path);
    }
    return files;
}

} // namespace zensoria::bench
