// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/PlanJson.h"

#include "base/Json.h"
#include "base/Text.h"

namespace zensoria::planner {

// Writes a finished plan as one JSON line and checks the option texts that lead to it. The two
// error functions run the same parsers that deliver the values, so a text is refused exactly when
// its parser returns nothing.
std::string planJsonLine(
    std::string_view file, std::string_view regelwerk, const Plan &plan, const OpenGroups &open, Target target)
{
    using base::jsonString;
    std::string out = "{\"datei\":" + jsonString(file) + ",\"regelwerk\":" + jsonString(regelwerk) + ",\"ziel\":"
        + jsonString(targetText(target)) + ",\"offen\":" + base::jsonStringList(groupKeys(open)) + ",\"mindestens\":"
        + (plan.mindestens ? std::to_string(*plan.mindestens) : std::string("null")) + ",\"tabelle\":[";
    // The comma goes before each row except the one with 0 points, which makePlan puts first.
    for (const PlanRow &row : plan.rows) {
        if (row.points > 0)
            out += ',';
        // A missing total or grade is written as null, so each row has the same four keys.
        out += "{\"punkte\":" + std::to_string(row.points)
            + ",\"gesamtpunkte\":" + (row.outcome.total ? std::to_string(*row.outcome.total) : std::string("null"))
            + ",\"note\":" + base::jsonStringOrNull(row.outcome.note)
            + ",\"bestanden\":" + (row.outcome.passed ? "true" : "false") + '}';
    }
    return out + "]}\n";
}

std::optional<OpenGroups> parseGroups(std::string_view value, std::string *bad)
{
    OpenGroups groups;
    for (const std::string &key : base::split(value, ',')) {
        const std::optional<OpenGroup> g = groupFromKey(key);
        // Stops at the first unknown key. `bad` is written only here and must not be null.
        if (!g) {
            *bad = key;
            return std::nullopt;
        }
        groups.push_back(*g);
    }
    // The order typed does not matter: "pruefungen,13,13" gives 13 and pruefungen.
    return normalised(groups);
}

std::string targetOptionError(std::string_view value)
{
    if (parseTarget(value))
        return {};
    return "--ziel: „" + std::string(value)
        + "“ ist kein gültiges Ziel; gültig sind: " + base::join(validTargetTexts(), " ");
}

std::string groupsOptionError(std::string_view value)
{
    std::string bad;
    if (parseGroups(value, &bad))
        return {};
    std::vector<std::string> keys;
    for (OpenGroup g : kAllGroups)
        keys.push_back(groupKey(g));
    const std::string valid = "; gültig sind: " + base::join(keys, " ") + " (mehrere durch Komma getrennt)";
    // An empty key has no text to quote, so the message shows the whole option value instead.
    if (bad.empty())
        return "--offen: leere Gruppe in „" + std::string(value) + "“" + valid;
    return "--offen: „" + bad + "“ ist keine gültige Gruppe" + valid;
}

} // namespace zensoria::planner
