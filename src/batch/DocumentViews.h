// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "abipro2010/Document.h"
#include "abipro2010/DocumentFile.h"
#include "batch/DocumentLines.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the window of today's rules shows of a document beside the command
// line's lines, from the document's bytes, in standard C++ alone (the web
// module calls these; the lines themselves are in DocumentLines.h).
namespace zensoria::batch {

// The explanation of a document as a JSON object: "hinweis" (the provisional
// label of the 2027 table, or null), "fehler" (the input errors as the window
// words them), "warum" (for each subject in document order, the sentences of
// "Warum?") and "facharbeit" (the Facharbeit's sentence, or null). Bytes that
// are no document of today's rules explain nothing.
std::string explanationJson(std::string_view bytes);
// The same for a document already evaluated (`isDocument`: the bytes are a
// document of today's rules), with the names of its subjects.
std::string explanationJson(
    bool isDocument, const DocumentOutcome &outcome, const std::vector<std::string> &subjectNames);

// The names of the subjects in document order, also of a document the reader
// refuses (as far as its JSON names them; "" for a subject without a name),
// so that its errors can name their subject as the window does.
std::vector<std::string> subjectNamesOf(std::string_view bytes, const DocumentOutcome &outcome);

// The document as "Speichern" writes it, or the reader's errors when the
// bytes do not load.
struct NormalisedDocument {
    std::optional<std::string> bytes;
    abipro2010::Texts errors;
};
NormalisedDocument normalisedDocument(std::string_view bytes);
// The same with the errors as the window words a refused save ("Fach in
// Zeile 5, Name: darf nicht leer sein" rather than the file's keys).
NormalisedDocument savedDocument(std::string_view bytes);

// The bytes of the empty document that "Neu" starts for the rules.
std::string emptyDocument(abipro2010::Rules rules);

} // namespace zensoria::batch
