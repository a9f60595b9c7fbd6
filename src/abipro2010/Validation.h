// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "abipro2010/Evaluation.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace zensoria::abipro2010 {

// The most subjects a document may hold (a pupil has about 15).
inline constexpr int kMaxSubjects = 64;

// The most error texts a document gets, from the reader or from validate():
// a file of thousands of wrong entries gets the first hundred and a count of
// the rest, and a name from the file is quoted with at most kQuotedLength
// characters, so that the errors of any file stay small.
inline constexpr std::size_t kMaxErrors = 100;
inline constexpr std::size_t kQuotedLength = 40;

class ErrorList {
public:
    void add(std::string text);
    std::size_t size() const { return m_texts.size(); }
    bool empty() const { return m_texts.empty(); }
    // The texts, and "… und N weitere Fehler" when some were left out.
    Texts done() &&;

private:
    Texts m_texts;
    std::size_t m_suppressed = 0;
};

// A name from the document as a message quotes it: „…“, shortened.
std::string quoted(std::string_view name);

// The rules of a document as a whole, in German, each naming its place:
// unique names, exactly three Leistungsfächer, one Deutsch and one
// Mathematik, the examinations and the Prüfungsprofil (§ 13 Abs. 1 AbiPrO),
// no two Religion/Ethik subjects in one semester, the Facharbeit in a
// Leistungsfach, no BLL beside five Prüfungsfächer, and the value ranges a
// Document built in code might break. Empty when evaluate() may run.
Texts validate(const Document &document);

} // namespace zensoria::abipro2010
