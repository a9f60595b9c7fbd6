// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "abipro2010/Evaluation.h"

#include <string>
#include <string_view>

namespace zensoria::abipro2010 {

// The result as a `zensoria-mss2014-ergebnis` / `zensoria-mss2027-ergebnis`
// object, version 1, compact on one line without a newline: "format",
// "version", then either "fehler" or "block1", "block2", "gesamt", "note",
// "bestanden", "gruende". `membersOnly` leaves out the braces, so that the
// command line can put the members beside its own keys.
std::string resultJson(const Result &result, bool membersOnly = false);
// The result object for a file that could not be loaded.
std::string errorJson(Rules rules, const Texts &errors, bool membersOnly = false);

// The JSON line of zensoria-auswertung (and the web module) for one
// document, ending in a newline: "datei" (the file's name as given, UTF-8),
// "regelwerk" ("mss2014", "mss2027"), then the members of the result object,
// or its "fehler" when there is no result.
std::string documentJsonLine(std::string_view file, Rules rules, const Texts &errors, const Result *result);
// The line for bytes that are no document of today's rules (the web module
// knows only those): "datei" and "fehler" with notADocumentText().
std::string notADocumentJsonLine(std::string_view file);
std::string notADocumentText();

} // namespace zensoria::abipro2010
