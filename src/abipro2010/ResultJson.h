// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "abipro2010/Evaluation.h"

#include <string>

namespace zensoria::abipro2010 {

// The result as a `zensoria-mss2014-ergebnis` / `zensoria-mss2027-ergebnis`
// object, version 1, compact on one line without a newline: "format",
// "version", then either "fehler" or "block1", "block2", "gesamt", "note",
// "bestanden", "gruende". `membersOnly` leaves out the braces, so that the
// command line can put the members beside its own keys.
std::string resultJson(const Result &result, bool membersOnly = false);
// The result object for a file that could not be loaded.
std::string errorJson(Rules rules, const Texts &errors, bool membersOnly = false);

} // namespace zensoria::abipro2010
