// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/qt/FileAccess.h"

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace zensoria::mss840 {

class Notenblatt;

// "Speichern": the sheet's entries as one 424-byte record at the path in EADD,
// after the overwrite question. The caller shows what the outcome says.
SaveOutcome Pspeichern(Notenblatt &sheet);

// What a load came to: the record is on the sheet, or the file was refused
// (the sheet unchanged when reading failed) and the caller shows the load's
// error box (showLoadRefusal).
enum class LoadOutcome { Loaded, Refused };
// "Laden": reads the record at the path in EADD back into the sheet.
LoadOutcome PLaden(Notenblatt &sheet);
// The same with the file already read: `start` is what "Laden" reads of the
// file at the path in EADD (its first record::kSize bytes, or all of a
// shorter file), nothing when reading it failed.
LoadOutcome loadRecord(Notenblatt &sheet, std::optional<QByteArrayView> start);
// The load's error box: "Die Datei konnte nicht geladen werden! Bitte
// überprüfen Sie den Pfad", captioned "Fehler bei Laden".
void showLoadRefusal(Dialogs &dialogs);

// "Speichern als HTML" after the name window: the overwrite question, the
// report. `name` is the text typed into the name window. The caller shows
// what the outcome says.
SaveOutcome pHTMLAusgabe(Notenblatt &sheet, const QString &name);
// Writes the report to the path in EADD; throws Failure when it cannot.
void pHTMLschreiben(Notenblatt &sheet, const QString &name);

} // namespace zensoria::mss840
