// SPDX-License-Identifier: GPL-3.0-or-later
#include "abipro2010/Document.h"

#include <iterator>

namespace zensoria::abipro2010 {

namespace {

// Translates the model's enums to and from the text keys of the data file, and ties each table of
// rules to its base::RuleSet, from which key, title and provisional note are fetched. Lookups from
// text return nothing for an unknown key, so the caller decides how to report it. The array below
// is indexed with the numeric value of Kind and searched by kindFromKey() for the way back, so its
// order must follow the enum: Kind::Sport is 8 and finds "sport".
constexpr const char *kKindKeys[] = {
    "deutsch",
    "mathematik",
    "fremdsprache",
    "fremdsprache_neu",
    "naturwissenschaft",
    "gesellschaftswissenschaft",
    "religion_ethik",
    "kunst",
    "sport",
    "informatik",
    "sonstiges",
};

} // namespace

std::string semesterName(int semester)
{
    static const char *const names[kSemesterCount] = {"11/2", "12/1", "12/2", "13"};
    return semester >= 0 && semester < kSemesterCount ? names[semester] : std::string();
}

Document convert(const Document &document, Rules rules)
{
    Document converted = document;
    converted.rules = rules;
    return converted;
}

std::string kindKey(Kind kind)
{
    return kKindKeys[int(kind)];
}

std::optional<Kind> kindFromKey(std::string_view key)
{
    for (int i = 0; i < int(std::size(kKindKeys)); ++i)
        if (key == kKindKeys[i])
            return Kind(i);
    return std::nullopt;
}

std::string formatName(Rules rules)
{
    return rules == Rules::Bis2026 ? "zensoria-mss2014" : "zensoria-mss2027";
}

std::optional<Rules> rulesFromFormat(std::string_view format)
{
    if (format == "zensoria-mss2014")
        return Rules::Bis2026;
    if (format == "zensoria-mss2027")
        return Rules::Ab2027;
    return std::nullopt;
}

// The suffix keeps results apart from documents: rulesFromFormat() compares the whole text and
// finds no table for this name.
std::string resultFormatName(Rules rules)
{
    return formatName(rules) + "-ergebnis";
}

base::RuleSet ruleSet(Rules rules)
{
    return rules == Rules::Bis2026 ? base::RuleSet::Mss2014 : base::RuleSet::Mss2027;
}

std::optional<Rules> rulesOf(base::RuleSet ruleSet)
{
    // Without a default label, so the 840-point set is named explicitly and falls through to the
    // empty return.
    switch (ruleSet) {
    case base::RuleSet::Mss2014:
        return Rules::Bis2026;
    case base::RuleSet::Mss2027:
        return Rules::Ab2027;
    case base::RuleSet::Mss840:
        break;
    }
    return std::nullopt;
}

std::string rulesKey(Rules rules)
{
    return std::string(base::ruleSetKey(ruleSet(rules)));
}

std::string rulesTitle(Rules rules)
{
    return std::string(base::ruleSetTitle(ruleSet(rules)));
}

std::string rulesProvisionalNote(Rules rules)
{
    return std::string(base::ruleSetProvisionalNote(ruleSet(rules)));
}

} // namespace zensoria::abipro2010
