// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Sheets shared by the evaluation tests and benchmarks.

#include "EvaluationSheet.h"

using namespace Qt::Literals::StringLiterals;

namespace zensoria::mss840::test {

// Combination 1 (Leistungskurse Fremdsprache, Mathe, Deutsch; Grundkurse
// Gemeinschaftskunde, Naturwissenschaft, Religion, Sport, FS/NW/INF,
// Künstlerisches Fach), Leistungskurs 3 abgestuft, Grundkurs 1 oral: the
// Grundkurse sum to 211.
inline void workedExample211(EvaluationSheet &s)
{
    s.row(u"ELK", 3, {8, 7, 9, 10});
    s.row(u"EGK", 1, {10, 10, 10, 10});
    s.row(u"EGK", 2, {6, 4, 7, 8});
    s.row(u"EGK", 3, {12, 13, 11, 9});
    s.row(u"EGK", 4, {15, 15, 15, 15});
    s.row(u"EGK", 5, {3, 5, 6, 2});
    s.row(u"EGK", 6, {9, 9, 9, 9});
    s.row(u"EWK", 1, {11, 11, 11, 11});
    s.row(u"EWK", 2, {7, 6, 5, 4});
    s.abgestuft(3);
}

// The most passes a sheet can need: combination 12 has no Leistungskurs
// "Fremdsprache" or "Naturwissenschaft"; the oral Grundkurs 3 is brought in
// and covers nothing, and the other five carry three languages and two
// sciences, as a data file may: 3 x 2 passes.
inline void sixPassSheet(EvaluationSheet &s)
{
    s.sheet.setText(u"EGK1"_s, u"Englisch"_s);
    s.sheet.setText(u"EGK2"_s, u"Physik"_s);
    s.sheet.setText(u"EGK4"_s, u"Französisch"_s);
    s.sheet.setText(u"EGK5"_s, u"Latein"_s);
    s.sheet.setText(u"EGK6"_s, u"Chemie"_s);
    s.row(u"ELK", 1, {11, 12, 10, 13});
    s.row(u"ELK", 2, {9, 8, 10, 9});
    s.row(u"ELK", 3, {7, 9, 8, 10});
    s.row(u"EGK", 1, {9, 7, 8, 10});
    s.row(u"EGK", 2, {6, 8, 4, 7});
    s.row(u"EGK", 3, {12, 11, 13, 12});
    s.row(u"EGK", 4, {5, 9, 7, 8});
    s.row(u"EGK", 5, {10, 6, 9, 11});
    s.row(u"EGK", 6, {8, 8, 3, 9});
    s.row(u"EWK", 1, {13, 12, 14, 11});
    s.row(u"EWK", 2, {4, 7, 6, 5});
    s.abgestuft(3);
    s.oral(3);
}

// Nothing admissible: the abgestuft Leistungskurs brings in a 0.
inline void nothingAdmissible(EvaluationSheet &s)
{
    s.allCells(12);
    s.set(u"ELK3_12_1"_s, 0);
    s.abgestuft(3);
}

} // namespace zensoria::mss840::test
