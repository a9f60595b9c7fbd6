// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "abipro2010/Document.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace zensoria::abipro2010 {

// One subject in Block I, in the order of the document.
struct SubjectSelection {
    QString name;
    int weight = 1;                               // 2 for the two double-counted Leistungsfächer
    std::array<bool, kSemesterCount> broughtIn{}; // "eingebracht"
    int weightedSum = 0;                          // the brought-in points times the weight
};

struct FacharbeitSelection {
    QString fach;
    int punkte = 0;
    bool broughtIn = false;
    int places = 0; // up to 2026: 1 when brought in (on top of the 35); from 2027: 0, 1 or 2 of the 36
};

// Which subject fulfils each duty of § 10 Abs. 2 Nr. 1 AbiPrO in the chosen
// selection (empty when none does).
struct DutySubjects {
    QString deutsch;                   // a
    QString fremdsprache;              // b: a continued foreign language, four courses
    QString mathematik;                // c
    QString naturwissenschaft;         // d: four courses
    QString gesellschaftswissenschaft; // e: four courses
    QString secondSubject;             // f: one course of a second language, a second science or Informatik
    QString kunst;                     // g: two courses
};

// A choice of courses and what it gives.
struct Selection {
    int p = 0;           // the weighted sum P
    int ei = 0;          // round(P * 40 / 44)
    QStringList doubled; // the two double-counted Leistungsfächer, in document order
    QList<SubjectSelection> subjects;
    int courses = 0;      // courses brought in (35 up to 2026; 36 minus the Facharbeit's places from 2027)
    int underCourses = 0; // brought-in results under 5 points; a doubled course counts once
    std::optional<FacharbeitSelection> facharbeit;
    DutySubjects duties;
};

struct BlockOne {
    // The best admissible selection, or none when there is none.
    std::optional<Selection> selection;
    // When only the limit of seven under-5 results stops every selection: the
    // best selection without that limit, for information ("ersatzauswertung").
    std::optional<Selection> withoutUnderLimit;
    bool passed = false;
    QStringList reasons;
};

// One Prüfungskomponente of Block II.
struct Component {
    enum class Type { Schriftlich, Muendlich, Bll };
    QString fach;
    Type type = Type::Schriftlich;
    std::optional<int> written;
    std::optional<int> oral;
    std::optional<int> bll;  // the BLL's points (Type::Bll only)
    int factor = 5;          // 5 with four components, 4 with five
    QString unrounded;       // the exact value as a fraction in lowest terms: "70/3", "45"
    int weighted = 0;        // rounded half up per subject (§ 12 Abs. 1 Nr. 2 AbiPrO)
    bool sufficient = false; // at least 5 points in single weighting
};

struct BlockTwo {
    int componentCount = 4; // "pruefungskomponenten"
    int factor = 5;
    QList<Component> components; // the Leistungsfächer, the oral subjects, the BLL, each in document order
    int eii = 0;
    bool passed = false;
    QStringList reasons;
};

struct Result {
    Rules rules = Rules::Bis2026;
    // Input errors (validate()); when there are any, nothing else is set.
    QStringList errors;
    BlockOne blockOne;
    BlockTwo blockTwo;
    std::optional<int> total;    // EI + EII, when there is a Block I
    std::optional<QString> note; // "1,9", only when passed
    bool passed = false;
    QStringList reasons; // every failed condition: Block I, the admission, Block II
};

// The whole evaluation: validation, Block I (the best admissible selection
// with its tie rule, or the diagnosis why there is none), Block II, the total,
// the grade and the reasons. Pure and deterministic.
Result evaluate(const Document &document);

// The grade of a total of 300..900 ("4,0" .. "1,0"), cut to one decimal.
QString gradeText(int total);
// EI from P: round(P * 40 / 44).
inline constexpr int blockOnePoints(int p)
{
    return (20 * p + 11) / 22;
}

} // namespace zensoria::abipro2010
