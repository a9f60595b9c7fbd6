// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "abipro2010/Document.h"
#include "abipro2010/Evaluation.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// "Lohnt sich eine zusätzliche mündliche Prüfung?": after the written
// examinations a pupil may add an oral examination in a written
// Prüfungsfach (§ 13 Abs. 5, § 21 Abs. 2 AbiPrO); the subject then counts
// written × 2/3 + oral × 1/3 (§ 12 Abs. 1 Nr. 2 AbiPrO). For every
// Leistungsfach that may still take one, the document is evaluated with each
// oral result 0..15 entered, by the same evaluate() as the document itself.
namespace zensoria::abipro2010 {

inline constexpr int kOralMaxPoints = 15;

// What the document's result says of one evaluation: "EII", "gesamt",
// "note" and "bestanden" of its JSON object.
struct ExtraOralOutcome {
    int eii = 0;
    std::optional<int> total;
    std::optional<std::string> note;
    bool passed = false;
    friend bool operator==(const ExtraOralOutcome &, const ExtraOralOutcome &) = default;
};

struct ExtraOralRow {
    int points = 0; // the oral result entered
    ExtraOralOutcome outcome;
    // A better grade than without the oral examination, or a pass where
    // there is none without it (never without the admission).
    bool better = false;
};

struct ExtraOralSubject {
    std::string fach;
    int written = 0;
    std::array<ExtraOralRow, kOralMaxPoints + 1> rows;
    // The least points that give a better grade than without the oral
    // examination (or a pass where there is none without it).
    std::optional<int> besserAb;
    // The least points from which on the total is not below the one without
    // it; nothing when there is no total to compare with.
    std::optional<int> nichtSchlechterAb;
};

struct ExtraOral {
    ExtraOralOutcome ohne; // the document as it stands
    // Without Block I there is no admission to any oral examination
    // (§ 21 Abs. 3 AbiPrO): the tables are still computed, the thresholds are
    // not, and `notAdmitted` carries the evaluation's own reason.
    bool admitted = true;
    std::string notAdmitted;
    std::vector<ExtraOralSubject> subjects; // in the order of the document
};

// The Leistungsfächer with a written result and no oral result yet, as
// indices into `document.subjects`, in the document's order.
std::vector<int> extraOralCandidates(const Document &document);

// The document with `points` as the oral result of the subject at `index`.
Document withOralResult(const Document &document, int index, int points);

// The tables of a document without input errors, with `result` its own
// evaluate(document).
ExtraOral extraOral(const Document &document, const Result &result);
// The same, evaluating the document itself; nothing when it has input errors.
std::optional<ExtraOral> extraOral(const Document &document);

// Whose words: the command line's, as `zensoria-auswertung --zusatzpruefung`
// has always printed them, or the window's, which spells "E II" as its result
// does and also says below which result the grade gets worse.
enum class ExtraOralWording { CommandLine, Window };

// One sentence in words for a subject: "Mathematik: ab 11 Punkten in der
// zusätzlichen mündlichen Prüfung wird die Note besser (2,6 statt 2,7); unter
// 8 Punkten sinkt die Gesamtpunktzahl." In the window's words with "unter 9
// Punkten wird die Note schlechter" where the table shows a worse grade.
std::string extraOralSentence(
    const ExtraOral &extra, const ExtraOralSubject &subject, ExtraOralWording wording = ExtraOralWording::CommandLine);

// "Ohne zusätzliche mündliche Prüfung: EII 153, 518 Punkte, Note 2,7." (the
// window's words: "E II 153").
std::string extraOralWithoutText(
    const ExtraOralOutcome &ohne, ExtraOralWording wording = ExtraOralWording::CommandLine);
// What stands in place of the tables when no written subject can take one.
std::string extraOralNoneText();

// The answer as text lines, each indented by two spaces and ending in a
// newline: the line without the examination, then per subject its name, the
// 16 rows and the sentence.
std::string extraOralText(const ExtraOral &extra);

// The members "ohne" and "zusatzpruefung" of the command line's JSON line,
// without braces, to stand beside "datei" and "regelwerk".
std::string extraOralJsonMembers(const ExtraOral &extra);

// What `zensoria-auswertung --zusatzpruefung` prints for an evaluated
// document named `fileName` (its bytes): the JSON line without its newline,
// and the text block ending in a newline, with the file name and every name
// from the document shown escaped.
std::string extraOralJsonLine(std::string_view fileName, Rules rules, const ExtraOral &extra);
std::string extraOralTextBlock(std::string_view fileName, Rules rules, ExtraOral extra);

} // namespace zensoria::abipro2010
