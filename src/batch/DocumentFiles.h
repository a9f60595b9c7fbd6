// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "abipro2010/DocumentFile.h"

#include <QString>
#include <string>

// Documents of today's rules as files: read through the file-access seam,
// written through the one checked write path. The core reads and writes
// their bytes; the files are the program's.
namespace zensoria::batch {

// A text as UTF-8 bytes for the core; a file name's bytes that are no UTF-8
// (kept apart by the file access) become those bytes again.
std::string textBytes(const QString &text);

// The one decision of every entry: the table of rules the file at the path
// claims as a document of today's rules, or none (an 840-point data file, or
// no data file at all). Reads at most one byte more than a document may hold.
std::optional<abipro2010::Rules> documentRulesOfFile(const QString &path);

// The bytes of a document's file (at most one byte more than a document may
// hold), or why it cannot be read: "Die Datei „…“ konnte nicht geöffnet
// werden." or "… gelesen werden.".
struct DocumentBytes {
    std::optional<std::string> bytes;
    std::string error;
};
DocumentBytes readDocumentFile(const QString &path);
// The same for any file read whole: at most `limit` + 1 bytes.
DocumentBytes readFileBytes(const QString &path, std::size_t limit);

// A file that cannot be read, or is larger than the reader's limit, gives one
// error and no document.
abipro2010::LoadResult loadDocumentFile(const QString &path);
// Writes the document's text atomically to the path (the old file stays until
// the new one is complete); throws Failure "Die Datei „…“ konnte nicht
// gespeichert werden: …" when it cannot.
void saveDocument(const abipro2010::Document &document, const QString &path);
// The same for a document's text already made (toJson()).
void writeDocumentBytes(const std::string &bytes, const QString &path);
// Writes the report page atomically; throws Failure when it cannot.
void writeHtmlReport(const abipro2010::Document &document, const abipro2010::Result &result, const QString &path);

} // namespace zensoria::batch
