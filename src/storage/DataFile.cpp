// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/DataFile.h"

#include "sheet/Failure.h"
#include "sheet/Notenblatt.h"
#include "storage/FileAccess.h"
#include "storage/Notendatensatz.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

namespace {

const QString kUeberschreiben = u"Überschreiben"_s;
const QString kSchonVorhanden = u"Datei schon vorhanden. Soll sie überschrieben werden?"_s;

// Opens the path as an existing file for reading and writing and closes it
// again. Only whether it opened matters: a file that could not be opened so
// counts as absent, one that opened exists whatever its close reports.
bool writableFileExists(const QString &path)
{
    ExistingFile probe(path);
    if (!probe.open(ExistingFile::Mode::ReadWrite))
        return false;
    probe.close();
    return true;
}

} // namespace

void Pspeichern(Notenblatt &sheet)
{
    const QByteArray data = record::toByteArray(record::fromSheet(sheet));
    const QString path = sheet.text(u"EADD"_s); // the full text, not the cut one
    const QString what = u"Die Datei"_s;
    Dialogs &dialogs = sheet.dialogs();

    if (writableFileExists(path)) {
        if (!dialogs.ask(kSchonVorhanden, kUeberschreiben))
            return;
        try {
            writeNewFile(path, data, what);
            dialogs.message(u"Datei gespeichert"_s);
            return;
        } catch (const Failure &) {
            // falls through to the last attempt
        }
    }
    // The last attempt: what fails here goes to the standard error report.
    writeNewFile(path, data, what);
    dialogs.message(u"Datei gespeichert"_s);
}

void PLaden(Notenblatt &sheet)
{
    const QString path = sheet.text(u"EADD"_s);
    const auto refuse = [&] {
        sheet.dialogs().errorBox(
            u"Die Datei konnte nicht geladen werden! Bitte überprüfen Sie den Pfad"_s, u"Fehler bei Laden"_s);
    };

    // Reading needs no write access, so a write-protected data file loads too.
    ExistingFile file(path);
    if (!file.open())
        return refuse();
    const std::optional<QByteArray> data = file.read(record::kSize);
    if (!file.close() || !data || data->size() < record::kSize)
        return refuse();

    record::Bytes bytes;
    std::copy_n(reinterpret_cast<const uint8_t *>(data->constData()), record::kSize, bytes.begin());
    // A length byte above 30 never comes from this program: the whole file is
    // refused before anything of the sheet changes.
    if (!record::isWellFormed(bytes))
        return refuse();

    try {
        record::applyToSheet(sheet, bytes, path);
    } catch (const Failure &) {
        refuse();
    }
}

} // namespace zensoria
