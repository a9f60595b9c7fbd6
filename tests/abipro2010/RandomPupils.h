// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Random pupils that pass validation, small enough for the exhaustive search.

#include "CoreText.h"
#include "SubjectPool.h"
#include "abipro2010/Document.h"
#include "abipro2010/Validation.h"

#include <QRandomGenerator>

#include <utility>
#include <vector>

namespace zensoria::abipro2010::testing {

using namespace Qt::Literals::StringLiterals;
using std::string;

// Points weighted towards the middle, with some low ones so that the limit
// of seven under-5 results bites now and then, and the odd 0.
inline int randomPoints(QRandomGenerator &rng, bool zeroAllowed)
{
    // With zero allowed, rolls 0 to 2 give 0, rolls 3 to 13 give 1 to 4, and the rest give 3 to
    // 15. As 3 and 4 can come from both ranges, about 27 of 100 results lie under 5.
    const int roll = int(rng.bounded(100));
    if (zeroAllowed && roll < 3)
        return 0;
    if (roll < 14)
        return 1 + int(rng.bounded(4));
    return 3 + int(rng.bounded(13));
}

// A pupil whose exhaustive search forms at most `maxSelections` selections.
inline Document randomPupil(
    QRandomGenerator &rng, Rules rules, double maxSelections, const std::function<double(const Document &)> &searchSize)
{
    // Each round begins with an empty document; nothing of a rejected pupil is carried over.
    for (;;) {
        Document d;
        d.rules = rules;
        d.name = "Zufall";
        // One language, science, social science and art subject are always
        // there (mostly with four courses), so that most pupils can meet the duties.
        const std::string protectedArt = rng.bounded(2) ? "Musik" : "Bildende Kunst";
        const auto isProtected = [&](const std::string &name) {
            return name == "Englisch" || name == "Biologie" || name == "Geschichte" || name == protectedArt;
        };
        for (const auto &[name, kind] : subjectPool()) {
            // Six subjects are always in: Deutsch, Mathematik and the four protected ones. The
            // other twelve of the pool are each left out with a chance of 30 in 100.
            const bool core = kind == Kind::Deutsch || kind == Kind::Mathematik || isProtected(name);
            if (!core && rng.bounded(100) < 30)
                continue;
            Subject s;
            s.name = name;
            s.kind = kind;
            // Core subjects get all four courses and no 0; others miss a course one time in five
            // and may have a 0.
            for (auto &p : s.semesters)
                if (core || rng.bounded(100) < 80)
                    p = randomPoints(rng, !core);
            d.subjects.push_back(s);
        }
        // Religion and Ethik alternate semester by semester.
        qsizetype religion = -1, ethik = -1;
        for (qsizetype i = 0; i < qsizetype(d.subjects.size()); ++i) {
            if (d.subjects[i].name == "ev. Religion")
                religion = i;
            if (d.subjects[i].name == "Ethik")
                ethik = i;
        }
        // Each semester takes the course away from one of the two, so they never overlap at this
        // point. An examination drawn below can fill all four semesters again; `validate` then
        // decides.
        if (religion >= 0 && ethik >= 0)
            for (int h = 0; h < kSemesterCount; ++h)
                (rng.bounded(2) ? d.subjects[size_t(religion)] : d.subjects[size_t(ethik)])
                    .semesters[size_t(h)]
                    .reset();

        // Three Leistungsfächer and one or two oral subjects, all four semesters taken.
        std::vector<int> order(size_t(d.subjects.size()));
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = int(i);
        // Shuffles the indices: the last open place swaps with a random one at or before it. The
        // first entries of `order` are then distinct random subjects.
        for (size_t i = order.size(); i > 1; --i)
            std::swap(order[i - 1], order[size_t(rng.bounded(int(i)))]);
        const int orals = 1 + int(rng.bounded(2));
        // Places 0 to 2 become Leistungsfächer, the next one or two oral subjects. With at least
        // six subjects, the list is long enough for five.
        for (int k = 0; k < 3 + orals && k < int(order.size()); ++k) {
            Subject &s = d.subjects[size_t(order[size_t(k)])];
            // Overwrites the earlier draws, gaps included, because a Leistungsfach must be taken
            // in all four semesters.
            for (auto &p : s.semesters)
                p = randomPoints(rng, false);
            if (k < 3) {
                s.leistungsfach = true;
                s.examination = Examination{int(rng.bounded(16)),
                    rng.bounded(4) == 0 ? std::optional<int>(int(rng.bounded(16))) : std::nullopt};
            } else {
                s.examination = Examination{std::nullopt, int(rng.bounded(16))};
            }
        }
        // Has to follow the examination draws, since it reads their flags to leave examined
        // subjects out.
        for (Subject &s : d.subjects)
            if (!s.leistungsfach && !s.isOralExamSubject() && s.kind != Kind::Deutsch && s.kind != Kind::Mathematik
                && !isProtected(s.name))
                s.freiwillig = rng.bounded(100) < 12;
        // Now and then an art subject not taken throughout.
        for (Subject &s : d.subjects)
            if (s.name == protectedArt && !s.leistungsfach && !s.isOralExamSubject() && rng.bounded(4) == 0)
                s.semesters[0].reset();
        if (rng.bounded(2)) {
            // Each Leistungsfach has a chance of one in three, and a later hit replaces an earlier
            // one. If none is hit (8 of 27 cases), the first Leistungsfach gets the Facharbeit.
            for (const Subject &s : d.subjects)
                if (s.leistungsfach && rng.bounded(3) == 0)
                    d.facharbeit = Facharbeit{s.name, int(rng.bounded(16))};
            if (!d.facharbeit)
                for (const Subject &s : d.subjects)
                    if (s.leistungsfach) {
                        d.facharbeit = Facharbeit{s.name, int(rng.bounded(16))};
                        break;
                    }
        }
        if (!validate(d).empty())
            continue;
        // Fewer free courses until the search stays small.
        while (searchSize(d) > maxSelections) {
            // Collects the courses that may go: not those of examined or protected subjects, nor
            // of Deutsch or Mathematik. The list is rebuilt in each pass because the previous one
            // removed a course.
            std::vector<std::pair<qsizetype, int>> free;
            for (qsizetype i = 0; i < qsizetype(d.subjects.size()); ++i) {
                const Subject &s = d.subjects.at(size_t(i));
                if (s.leistungsfach || s.isOralExamSubject() || s.kind == Kind::Deutsch || s.kind == Kind::Mathematik
                    || isProtected(s.name))
                    continue;
                for (int h = 0; h < kSemesterCount; ++h)
                    if (s.semesters[size_t(h)])
                        free.emplace_back(i, h);
            }
            if (free.empty())
                break;
            const auto [i, h] = free[size_t(rng.bounded(int(free.size())))];
            d.subjects[size_t(i)].semesters[size_t(h)].reset();
        }
        // Taking courses away can break a duty that held before, hence the second check; a failure
        // leads to a new pupil.
        if (validate(d).empty())
            return d;
    }
}

} // namespace zensoria::abipro2010::testing
