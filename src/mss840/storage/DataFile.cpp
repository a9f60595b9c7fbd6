// SPDX-License-Identifier: GPL-3.0-or-later
#include "mss840/storage/DataFile.h"

#include "base/qt/Failure.h"
#include "base/qt/FileAccess.h"
#include "mss840/sheet/Notenblatt.h"
#include "mss840/storage/Notendatensatz.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::mss840 {

SaveOutcome Pspeichern(Notenblatt &sheet)
{
    // The probe opens for reading and writing: a write-protected file counts
    // as absent, and the one attempt then says why it cannot be replaced.
    return saveAfterAsking(sheet.dialogs(),
        SaveRequest{sheet.text(u"EADD"_s), // the full text, not the cut one
            record::toByteArray(record::fromSheet(sheet)), u"Die Datei"_s, u"Datei gespeichert"_s,
            ExistingFile::Mode::ReadWrite});
}

LoadOutcome PLaden(Notenblatt &sheet)
{
    // Reading needs no write access, so a write-protected data file loads
    // too. Bytes after the record are ignored, and never more is read.
    const std::optional<QByteArray> data = readRegularFile(sheet.text(u"EADD"_s), record::kSize, Oversize::ReadStart);
    return loadRecord(sheet, data ? std::optional<QByteArrayView>(*data) : std::nullopt);
}

void showLoadRefusal(Dialogs &dialogs)
{
    dialogs.errorBox(u"Die Datei konnte nicht geladen werden! Bitte überprüfen Sie den Pfad"_s, u"Fehler bei Laden"_s);
}

LoadOutcome loadRecord(Notenblatt &sheet, std::optional<QByteArrayView> start)
{
    const QString path = sheet.text(u"EADD"_s);
    if (!start || start->size() < record::kSize)
        return LoadOutcome::Refused;

    record::Bytes bytes;
    std::copy_n(reinterpret_cast<const uint8_t *>(start->data()), record::kSize, bytes.begin());
    // A length byte above 30 never comes from this program: the whole file is
    // refused before anything of the sheet changes.
    if (!record::isWellFormed(bytes))
        return LoadOutcome::Refused;

    try {
        record::applyToSheet(sheet, bytes, path);
        // The file just read is the one the next "Speichern" writes: a copy
        // saved under another name keeps its own name, never the path stored
        // in it (which would write over the file it was copied from).
        sheet.setText(u"EADD"_s, path);
    } catch (const Failure &) {
        return LoadOutcome::Refused;
    }
    return LoadOutcome::Loaded;
}

} // namespace zensoria::mss840
