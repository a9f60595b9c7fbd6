// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Block I by exhaustive search, written apart from the optimiser: every
// selection of free courses is formed, and the rules are checked directly on
// the complete selection. Small pupils only (the tests keep the number of
// free courses near the number of free places).

#include "abipro2010/Document.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace zensoria::abipro2010::testing {

struct BruteSelection {
    int p = 0;
    // Result places filled by the Facharbeit instead of by courses; 0 under Bis2026, where its
    // points are added without using a place.
    int faPlaces = 0;
    // Results below 5 points, each counted once even where the subject's points are doubled.
    int under = 0;
    // Holds the fixed courses as well as the chosen free ones, indexed by subject in document
    // order, then by semester.
    std::vector<std::array<bool, kSemesterCount>> in; // per subject
};

// Each existing result of such a subject is in every selection, so these courses never reach
// m_free, and check() accepts them even with 0 points.
inline bool isFixedSubject(const Subject &s)
{
    return s.leistungsfach || s.isOralExamSubject() || s.kind == Kind::Deutsch || s.kind == Kind::Mathematik;
}

class BruteForce {
public:
    explicit BruteForce(const Document &d) : m_doc(d)
    {
        const bool bis2026 = d.rules == Rules::Bis2026;
        m_results = bis2026 ? 35 : 36;
        const int n = int(d.subjects.size());
        m_weight.assign(size_t(n), 1);
        // Two Leistungsfächer count double: every pair is tried, and the one
        // that gives the pupil the most points wins, of equal points the
        // first pair in the order of the subjects (all their courses are in
        // every selection, so the pair does not depend on the free ones).
        std::vector<int> lf;
        for (int i = 0; i < n; ++i)
            if (d.subjects.at(i).leistungsfach)
                lf.push_back(i);
        const auto points = [&](const std::vector<int> &doubled) {
            int p = 0;
            for (int i : lf) {
                const bool twice = std::find(doubled.begin(), doubled.end(), i) != doubled.end();
                for (const auto &semester : d.subjects.at(i).semesters)
                    p += semester.value_or(0) * (twice ? 2 : 1);
            }
            return p;
        };
        // With one Leistungsfach or none the pair search below is skipped and this list stands as
        // it is.
        std::vector<int> best = lf; // fewer than two: each of them
        if (lf.size() >= 2) {
            std::optional<int> most;
            for (size_t a = 0; a < lf.size(); ++a)
                for (size_t b = a + 1; b < lf.size(); ++b) {
                    const std::vector<int> pair{lf[a], lf[b]};
                    // The strict comparison keeps the first of equal pairs. With course sums 40,
                    // 44 and 40 the pairs give 208, 204 and 208, so the first and second subjects
                    // are doubled.
                    if (const int p = points(pair); !most || p > *most) {
                        most = p;
                        best = pair;
                    }
                }
        }
        for (int i : best)
            m_weight[size_t(i)] = 2;
        m_in.assign(size_t(n), {});
        // Semesters form the outer loop, so m_free runs semester by semester and by subject within
        // each. This order defines which of several equal selections search() meets first.
        for (int h = 0; h < kSemesterCount; ++h)
            for (int i = 0; i < n; ++i) {
                const Subject &s = d.subjects.at(i);
                if (!s.semesters[size_t(h)])
                    continue;
                if (isFixedSubject(s))
                    m_in[size_t(i)][size_t(h)] = true;
                else
                    m_free.push_back({i, h});
            }
        for (int i = 0; i < n; ++i)
            for (int h = 0; h < kSemesterCount; ++h)
                if (m_in[size_t(i)][size_t(h)])
                    ++m_fixed;
    }

    // The number of selections the search would form (to keep tests small).
    double size() const
    {
        // Adds the binomial coefficients for 0, 1 and 2 Facharbeit places whatever the document
        // allows, so the sum can exceed what best() really tries.
        const int n = int(m_free.size());
        double total = 0;
        for (int k = 0; k <= 2; ++k) {
            const int choose = m_results - m_fixed - k;
            if (choose < 0 || choose > n)
                continue;
            double c = 1;
            // Multiplying before dividing keeps each intermediate value a whole binomial
            // coefficient: 2 out of 5 gives 5, then 5 * 4 / 2 = 10.
            for (int j = 0; j < choose; ++j)
                c = c * (n - j) / (j + 1);
            total += c;
        }
        return total;
    }

    // Can be called repeatedly, with or without the limit on results below 5 points, because
    // search() leaves m_in holding just the fixed courses. Returns nullopt if no selection passes
    // check().
    std::optional<BruteSelection> best(bool underLimit = true)
    {
        m_underLimit = underLimit;
        m_best.reset();
        const bool bis2026 = m_doc.rules == Rules::Bis2026;
        const int faPoints = m_doc.facharbeit ? m_doc.facharbeit->punkte : 0;
        const int maxPlaces = !bis2026 && m_doc.facharbeit && faPoints >= 1 ? 2 : 0;
        for (int k = 0; k <= maxPlaces; ++k) {
            m_places = k;
            // Each Facharbeit place replaces one free course: with 36 results, 24 fixed courses
            // and 2 places, 10 free courses remain to be chosen. A negative number means the fixed
            // courses already overfill the block.
            const int choose = m_results - m_fixed - k;
            if (choose >= 0)
                search(0, choose);
        }
        return m_best;
    }

private:
    struct FreeCourse {
        int subject;
        int semester;
    };

    int points(int i, int h) const { return *m_doc.subjects.at(i).semesters[size_t(h)]; }

    void search(size_t next, int left)
    {
        if (left == 0) {
            check();
            return;
        }
        // Comes after the test for left == 0, since a selection may be completed by the very last
        // free course.
        if (next >= m_free.size() || int(m_free.size() - next) < left)
            return;
        // Taking the course first: among equal selections the first one found
        // is the lexicographically earliest.
        const FreeCourse &c = m_free[next];
        m_in[size_t(c.subject)][size_t(c.semester)] = true;
        search(next + 1, left - 1);
        // Undoing the mark before the second branch keeps m_in equal to the fixed courses plus the
        // choices on the current path.
        m_in[size_t(c.subject)][size_t(c.semester)] = false;
        search(next + 1, left);
    }

    // Judges the selected courses, not the ones attended, except that for Kunst the results in the
    // document decide which condition applies. With a result in all four semesters any two
    // selected courses suffice; otherwise those at indices 1 and 2 are both needed.
    bool fulfils(int i, char duty) const
    {
        const Subject &s = m_doc.subjects.at(i);
        if (s.freiwillig)
            return false;
        const auto &in = m_in[size_t(i)];
        const int count = int(in[0]) + int(in[1]) + int(in[2]) + int(in[3]);
        switch (duty) {
        case 'b':
            return s.kind == Kind::Fremdsprache && count == 4;
        case 'd':
            return s.kind == Kind::Naturwissenschaft && count == 4;
        case 'e':
            return s.kind == Kind::Gesellschaftswissenschaft && count == 4;
        case 'f':
            return count >= 1
                && (s.kind == Kind::Fremdsprache || s.kind == Kind::FremdspracheNeu || s.kind == Kind::Naturwissenschaft
                    || s.kind == Kind::Informatik);
        case 'g': {
            if (s.kind != Kind::Kunst)
                return false;
            const bool throughout = s.semesters[0] && s.semesters[1] && s.semesters[2] && s.semesters[3];
            return throughout ? count >= 2 : in[1] && in[2];
        }
        }
        return false;
    }

    bool dutiesMet() const
    {
        const int n = int(m_doc.subjects.size());
        const auto any = [&](char duty) {
            for (int i = 0; i < n; ++i)
                if (fulfils(i, duty))
                    return true;
            return false;
        };
        if (!any('e') || !any('g'))
            return false;
        // One subject can satisfy both 'b' and 'f', or both 'd' and 'f', so 'f' must come from a
        // third subject. All combinations are tried because, with two complete languages, either
        // may serve as 'b' and leave the other for 'f'.
        for (int b = 0; b < n; ++b) {
            if (!fulfils(b, 'b'))
                continue;
            for (int d = 0; d < n; ++d) {
                if (!fulfils(d, 'd'))
                    continue;
                for (int f = 0; f < n; ++f)
                    if (f != b && f != d && fulfils(f, 'f'))
                        return true;
            }
        }
        return false;
    }

    void check()
    {
        const bool bis2026 = m_doc.rules == Rules::Bis2026;
        const int n = int(m_doc.subjects.size());
        int p = 0, under = 0, freiwillig = 0;
        bool religionAny = false, religion13Taken = false, religion13Exists = false;
        for (int i = 0; i < n; ++i) {
            const Subject &s = m_doc.subjects.at(i);
            const auto &in = m_in[size_t(i)];
            int count = 0;
            for (int h = 0; h < kSemesterCount; ++h) {
                if (!in[size_t(h)])
                    continue;
                const int pt = points(i, h);
                if (pt == 0 && !isFixedSubject(s))
                    return;
                ++count;
                p += pt * m_weight[size_t(i)];
                under += pt < 5 ? 1 : 0;
                freiwillig += s.freiwillig ? 1 : 0;
            }
            if (isFixedSubject(s))
                continue;
            const bool throughout = s.semesters[0] && s.semesters[1] && s.semesters[2] && s.semesters[3];
            if (bis2026 && s.kind == Kind::Sport && count > 3)
                return;
            // These subjects are exempt from the rule below that a selected subject must bring in
            // its last semester.
            if (s.freiwillig || (s.kind == Kind::Kunst && !throughout))
                continue;
            // Subjects of this kind are judged together after the loop: if one has selected
            // courses and one has a result at index 3, such a last course must be selected, though
            // it may belong to a different subject.
            if (s.kind == Kind::ReligionEthik) {
                religionAny = religionAny || count > 0;
                religion13Exists = religion13Exists || s.semesters[3].has_value();
                religion13Taken = religion13Taken || in[3];
                continue;
            }
            if (count > 0 && s.semesters[3] && !in[3])
                return;
        }
        if (religionAny && religion13Exists && !religion13Taken)
            return;
        if (m_doc.facharbeit) {
            const int fa = m_doc.facharbeit->punkte;
            if (bis2026 && fa >= 5)
                p += fa;
            if (!bis2026 && m_places > 0) {
                p += m_places * fa;
                // Counts once even for two places: 4 points on 2 places add 8 to the total but 1
                // to this count.
                under += fa < 5 ? 1 : 0;
            }
        }
        if (m_underLimit && under > 7)
            return;
        if (!dutiesMet())
            return;
        if (m_best) {
            const BruteSelection &b = *m_best;
            // Strictly better only: an equal one found later is not earlier.
            const bool better = p != b.p ? p > b.p
                : m_places != b.faPlaces ? m_places < b.faPlaces
                : under != b.under       ? under < b.under
                                         : freiwillig > m_bestFreiwillig;
            if (!better)
                return;
        }
        m_best = BruteSelection{p, m_places, under, m_in};
        m_bestFreiwillig = freiwillig;
    }

    // Held by reference, so the document must outlive this object and stay unchanged, as weights
    // and course lists are computed once.
    const Document &m_doc;
    int m_results = 35;
    int m_fixed = 0;
    int m_places = 0;
    bool m_underLimit = true;
    std::vector<int> m_weight;
    std::vector<FreeCourse> m_free;
    std::vector<std::array<bool, kSemesterCount>> m_in;
    std::optional<BruteSelection> m_best;
    // Belongs to m_best and is read only while that holds a value, so best() need not reset it.
    int m_bestFreiwillig = 0;
};

} // namespace zensoria::abipro2010::testing
