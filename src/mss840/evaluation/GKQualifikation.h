// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zensoria::mss840 {

class Notenblatt;

// Adds one option of a row to the running totals, unless the row is brought
// in already (its contribution is then in the totals). Inline: the full
// enumeration calls it eight times for each of its 390,625 choices.
inline void pEinbringen(
    uint8_t count, uint8_t points, uint8_t weight, bool broughtIn, int32_t &sum, int32_t &deficits, int32_t &courses)
{
    if (broughtIn)
        return;
    sum += points;
    deficits += weight;
    courses += count;
}

// The eight rows of the search: EGK1 .. EGK6, then EWK1, EWK2.
inline constexpr int kGKRows = 6;
inline constexpr int kSearchRows = 8;
// A choice is admissible with exactly this many courses and at most this deficit.
inline constexpr int32_t kCoursesNeeded = 22;
inline constexpr int32_t kDeficitLimit = 6;
// A course with 0 points, and an option a subject rule forbids, weighs this much.
inline constexpr uint8_t kForbidden = 30;

// Option k of a row brings in k semesters: their points, their deficit weight
// and the semester (1..4) it adds to option k - 1 (0 for option 0).
struct GKOption {
    uint8_t points = 0;
    uint8_t weight = 0;
    uint8_t semester = 0;
};
using GKOptionTable = std::array<std::array<GKOption, 5>, kSearchRows>;

// What one pass hands to the search: the totals before the eight rows, the
// Grundkurs rows already in them, and the row of the oral subject (0 for none).
struct GKPass {
    int32_t sum = 0;
    int32_t deficits = 0;
    int32_t courses = 0;
    std::array<bool, kGKRows> broughtIn{};
    int oralRow = 0;
};

// The best choice so far, kept over all passes of one run: its sum and, per
// row, the number of semesters to mark (3 or 4 for a row brought in by rule).
struct GKBest {
    int32_t sum = 0;
    std::array<uint8_t, kSearchRows> choice{};
    bool operator==(const GKBest &) const = default;
};

inline bool gkBroughtIn(const GKPass &pass, int row)
{
    return row < kGKRows && pass.broughtIn[std::size_t(row)];
}
// Makes the choice c (one option per row) with this sum the best.
void gkStoreChoice(const GKPass &pass, const std::array<uint8_t, kSearchRows> &c, int32_t sum, GKBest &best);

// A search replaces `best` only by an admissible choice of strictly greater sum;
// among equal sums it keeps the first one in the order of the full enumeration.
using GKSearch = void (*)(const GKOptionTable &options, const GKPass &pass, GKBest &best);

// Every one of the 5^8 choices, c1 (EGK1) slowest, each counting up from 0.
// The plain definition of the result; the fast search must agree with it.
void gkSearchFullEnumeration(const GKOptionTable &options, const GKPass &pass, GKBest &best);
// The same result from a table of the most points the remaining rows can add
// for each number of courses and deficit weight left; what pGKQualifikation uses.
void gkSearchFast(const GKOptionTable &options, const GKPass &pass, GKBest &best);

// Everything the qualification writes: the best sum and the bold flag of the
// 32 cells, rows EGK1 .. EWK2, semesters 1 .. 4.
struct GKResult {
    GKBest best;
    std::array<std::array<bool, 4>, kSearchRows> bold{};
    int passes = 0;
    bool operator==(const GKResult &) const = default;
};

// Reads the sheet and runs all passes with the given search; writes nothing.
GKResult gkQualifikationBerechnen(const Notenblatt &sheet, GKSearch search);
// pGKQualifikation with a search of the caller's choice.
GKResult pGKQualifikation(Notenblatt &sheet, GKSearch search);

} // namespace zensoria::mss840
