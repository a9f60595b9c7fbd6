// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace zensoria::mss840 {

class Notenblatt;

// "Speichern": the sheet's entries as one 424-byte record at the path in EADD.
void Pspeichern(Notenblatt &sheet);
// "Laden": reads the record at the path in EADD back into the sheet.
void PLaden(Notenblatt &sheet);
// The same with the file already read: `start` is what "Laden" reads of the
// file at the path in EADD (its first record::kSize bytes, or all of a
// shorter file), nothing when reading it failed.
void loadRecord(Notenblatt &sheet, std::optional<QByteArrayView> start);

// "Speichern als HTML" after the name window: the overwrite question, the
// report, the success message. `name` is the text typed into the name window.
void pHTMLAusgabe(Notenblatt &sheet, const QString &name);
// Writes the report to the path in EADD; throws Failure when it cannot.
void pHTMLschreiben(Notenblatt &sheet, const QString &name);

} // namespace zensoria::mss840
