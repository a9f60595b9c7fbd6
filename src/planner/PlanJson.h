// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "planner/OpenGroup.h"
#include "planner/Planner.h"
#include "planner/Target.h"

#include <optional>
#include <string>
#include <string_view>

namespace zensoria::planner {

// The JSON line of `zensoria-auswertung --json --ziel … --offen …` for one
// file, ending in a newline: "datei" (UTF-8), "regelwerk", "ziel", "offen",
// "mindestens" and the "tabelle" of points 0..15.
std::string planJsonLine(
    std::string_view file, std::string_view regelwerk, const Plan &plan, const OpenGroups &open, Target target);

// The open groups of the option's text ("13,pruefungen"), sorted and each
// once; nothing when one of the comma-separated keys is no group, and then
// `bad` holds it (empty for an empty key).
std::optional<OpenGroups> parseGroups(std::string_view value, std::string *bad);

// What the command line says about a value of --ziel or --offen that it
// refuses ("--ziel: „2,55“ ist kein gültiges Ziel; gültig sind: …"); empty
// for a valid one.
std::string targetOptionError(std::string_view value);
std::string groupsOptionError(std::string_view value);

} // namespace zensoria::planner
