// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/RuleSet.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The 900-point Gesamtqualifikation of the AbiPrO of 21 July 2010 (Mainzer
// Studienstufe, G9): a plain typed model of one pupil, its data file, the
// evaluation of Block I and Block II and the reports. Two tables of rules
// share this model and the one optimiser: the Abitur up to 2026 and the
// amended Block I from the Abitur 2027 (provisional, see RuleTable.h).
namespace zensoria::abipro2010 {

// Which table of rules a document is evaluated with; it follows from the
// data file's "format" and nothing else.
enum class Rules {
    Bis2026, // "zensoria-mss2014": 35 courses, Facharbeit on top, Sport at most 3
    Ab2027,  // "zensoria-mss2027": 36 results, Facharbeit in place of free courses
};

// The "art" of a subject in the data file, in the order of the catalogue.
enum class Kind {
    Deutsch,
    Mathematik,
    Fremdsprache,    // continued since Sekundarstufe I
    FremdspracheNeu, // begun in 11
    Naturwissenschaft,
    Gesellschaftswissenschaft,
    ReligionEthik,
    Kunst,
    Sport,
    Informatik,
    Sonstiges,
};

// The semesters of the Qualifikationsphase, index 0..3; 13 is the
// Prüfungshalbjahr.
inline constexpr int kSemesterCount = 4;
inline constexpr int kPruefungshalbjahr = 3;
// "11/2", "12/1", "12/2", "13".
std::string semesterName(int semester);

// The examination results of one subject (0..15 each, or none).
struct Examination {
    std::optional<int> written; // "schriftlich": the three Leistungsfächer
    std::optional<int> oral;    // "muendlich": a Grundfach, or an additional oral one in a Leistungsfach
    friend bool operator==(const Examination &, const Examination &) = default;
};

struct Subject {
    std::string name; // UTF-8, as every text of this model
    Kind kind = Kind::Sonstiges;
    bool leistungsfach = false;
    bool freiwillig = false; // outside the Pflichtstundenzahl, "(f)" on the certificate
    std::array<std::optional<int>, kSemesterCount> semesters; // 0..15, or not taken
    std::optional<Examination> examination;

    // A Grundfach with an oral examination result: the 4th or 5th Prüfungsfach.
    bool isOralExamSubject() const { return !leistungsfach && examination && examination->oral.has_value(); }
    friend bool operator==(const Subject &, const Subject &) = default;
};

struct Facharbeit {
    std::string fach; // the name of one of the three Leistungsfächer
    int punkte = 0;
    friend bool operator==(const Facharbeit &, const Facharbeit &) = default;
};

// The besondere Lernleistung; whether it counts is the pupil's choice.
struct Bll {
    std::string fach;
    int punkte = 0;
    bool eingebracht = true;
    friend bool operator==(const Bll &, const Bll &) = default;
};

// One pupil. The order of `subjects` is the order on the certificate; it
// matters only for ties.
struct Document {
    Rules rules = Rules::Bis2026;
    std::string name;
    std::optional<std::string> bemerkung; // kept, never evaluated
    std::vector<Subject> subjects;
    std::optional<Facharbeit> facharbeit;
    std::optional<Bll> bll;
    friend bool operator==(const Document &, const Document &) = default;
};

// The same entries under the other table of rules: only `rules` changes.
// The result may change with it (the Facharbeit, Sport, 35 or 36 results).
Document convert(const Document &document, Rules rules);

// The "art" text of the data file ("fremdsprache_neu") and back.
std::string kindKey(Kind kind);
std::optional<Kind> kindFromKey(std::string_view key);

// "zensoria-mss2014" / "zensoria-mss2027" and back.
std::string formatName(Rules rules);
std::optional<Rules> rulesFromFormat(std::string_view format);
// "zensoria-mss2014-ergebnis" / "zensoria-mss2027-ergebnis".
std::string resultFormatName(Rules rules);
// The rule set of a table: base::RuleSet::Mss2014 or Mss2027.
base::RuleSet ruleSet(Rules rules);
// The table of a rule set; none for the 840-point data file.
std::optional<Rules> rulesOf(base::RuleSet ruleSet);
// "mss2014" / "mss2027", the "regelwerk" of the command line's JSON lines.
std::string rulesKey(Rules rules);
// What the user sees: "Abitur bis 2026 (900 Punkte)" or "Abitur ab 2027".
std::string rulesTitle(Rules rules);
// Shown on every page of the table from 2027 (empty for the one up to 2026):
// "Abitur ab 2027 (vorläufig: Änderung der AbiPrO vom 31.01.2024, Wortlaut nicht geprüft)".
std::string rulesProvisionalNote(Rules rules);

} // namespace zensoria::abipro2010
