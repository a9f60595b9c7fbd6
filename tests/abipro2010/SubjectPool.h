// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one list of subjects the random pupils of the tests and the benchmarks
// are made of; which of them a pupil takes, each generator decides itself.

#include "abipro2010/Document.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zensoria::abipro2010::testing {

inline std::vector<std::pair<std::string, Kind>> subjectPool()
{
    return {
        {"Deutsch", Kind::Deutsch},
        {"Mathematik", Kind::Mathematik},
        {"Englisch", Kind::Fremdsprache},
        {"Französisch", Kind::Fremdsprache},
        {"Italienisch", Kind::FremdspracheNeu},
        {"Biologie", Kind::Naturwissenschaft},
        {"Chemie", Kind::Naturwissenschaft},
        {"Physik", Kind::Naturwissenschaft},
        {"Informatik", Kind::Informatik},
        {"Geschichte", Kind::Gesellschaftswissenschaft},
        {"Sozialkunde", Kind::Gesellschaftswissenschaft},
        {"Erdkunde", Kind::Gesellschaftswissenschaft},
        {"ev. Religion", Kind::ReligionEthik},
        {"Ethik", Kind::ReligionEthik},
        {"Bildende Kunst", Kind::Kunst},
        {"Musik", Kind::Kunst},
        {"Sport", Kind::Sport},
        {"Philosophie", Kind::Sonstiges},
    };
}

// The kind of a subject of the pool; a name outside it is a fault of the test.
inline Kind pooledKind(const std::string &name)
{
    for (const auto &[pooled, kind] : subjectPool())
        if (pooled == name)
            return kind;
    throw std::logic_error("not in the subject pool: " + name);
}

} // namespace zensoria::abipro2010::testing
