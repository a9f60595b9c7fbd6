// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The worked example of the amended Block I (Abitur 2027), the base of most
// hand-checked cases: Block I P = 402, EI = 365 from 2027 (P = 393, EI = 357
// up to 2026), EII = 153, total 518, grade 2,7.

#include "CoreText.h"
#include "abipro2010/Document.h"

#include <QMetaType>

#include <functional>

namespace zensoria::abipro2010::testing {

using namespace Qt::Literals::StringLiterals;
using std::string;

// Builds a known pupil and lets a test bend it. `examplePupil` fills a document through `subject`,
// `named` hands back one subject of it by reference, and a `Change` packs such edits so that a
// data table can carry them. Each call makes a fresh document, so no test sees another's edits.
inline Subject subject(const std::string &name, Kind kind, std::array<std::optional<int>, 4> semesters,
    std::optional<Examination> exam = std::nullopt, bool leistungsfach = false)
{
    Subject s;
    s.name = name;
    s.kind = kind;
    s.semesters = semesters;
    s.examination = exam;
    s.leistungsfach = leistungsfach;
    return s;
}

inline Document examplePupil(Rules rules)
{
    Document d;
    d.rules = rules;
    d.name = "Beispiel";
    // `Examination` takes the written result first, then the oral one. EII by hand: Englisch 9 · 5
    // = 45, Deutsch 10 · 5 = 50, Geschichte 5 · (2 · 3 + 8) / 3 = 23, Biologie 7 · 5 = 35,
    // together 153.
    d.subjects = {
        subject("Englisch", Kind::Fremdsprache, {8, 6, 10, 10}, Examination{9, {}}, true),
        subject("Deutsch", Kind::Deutsch, {11, 8, 10, 9}, Examination{10, {}}, true),
        subject("Geschichte", Kind::Gesellschaftswissenschaft, {10, 6, 7, 7}, Examination{3, 8}, true),
        subject("Biologie", Kind::Naturwissenschaft, {5, 8, 6, 11}, Examination{{}, 7}),
        subject("Musik", Kind::Kunst, {6, 7, 6, 6}),
        subject("Mathematik", Kind::Mathematik, {8, 11, 7, 7}),
        subject("ev. Religion", Kind::ReligionEthik, {12, 10, 10, 8}),
        subject("Sport", Kind::Sport, {13, 10, 12, 13}),
        subject("Informatik", Kind::Informatik, {3, 6, 5, 3}),
        subject("Latein", Kind::Fremdsprache, {10, 8, 9, 11}),
        subject("Sozialkunde/Erdkunde", Kind::Gesellschaftswissenschaft, {5, 5, 5, 8}),
    };
    d.facharbeit = Facharbeit{"Deutsch", 13};
    return d;
}

inline Subject &named(Document &d, const std::string &name)
{
    for (Subject &s : d.subjects)
        if (s.name == name)
            return s;
    // `qFatal` ends the program, so a mistyped name stops the run and no return is needed here.
    qFatal("no subject %s", name.c_str());
}

using Change = std::function<void(Document &)>;

} // namespace zensoria::abipro2010::testing

// Lets `Change` be a column of a QTest data table; the macro has to stand outside every namespace.
Q_DECLARE_METATYPE(zensoria::abipro2010::testing::Change)
