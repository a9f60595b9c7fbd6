// SPDX-License-Identifier: GPL-3.0-or-later
#include "mss840/evaluation/GKQualifikation.h"

#include <algorithm>

namespace zensoria::mss840 {

void gkSearchFast(const GKOptionTable &options, const GKPass &pass, GKBest &best)
{
    // Weights never go down, so a pass already over the limit admits nothing;
    // every option adds its k courses, so the rows must supply exactly `need`.
    const int32_t budget = kDeficitLimit - pass.deficits;
    const int32_t need = kCoursesNeeded - pass.courses;
    constexpr int32_t kMaxCourses = 4 * kSearchRows;
    if (budget < 0 || need < 0 || need > kMaxCourses)
        return;

    // most[r][n][b]: the most points rows r .. 7 can add with exactly n courses
    // and a weight of at most b; below zero when they cannot. Impossible is a
    // value so far down that adding the points of all rows keeps it below
    // zero, so the maximum needs no test, and the weight of an option bounds
    // the loop over b instead of being tested in it.
    constexpr int16_t kImpossible = -16000;
    int16_t most[kSearchRows + 1][kMaxCourses + 1][kDeficitLimit + 1];
    for (int n = 0; n <= need; ++n)
        for (int b = 0; b <= budget; ++b)
            most[kSearchRows][n][b] = n == 0 ? 0 : kImpossible;
    for (int r = kSearchRows - 1; r >= 0; --r) {
        const auto &opt = options[size_t(r)];
        const bool in = gkBroughtIn(pass, r);
        for (int n = 0; n <= need; ++n) {
            int16_t *m = most[r][n];
            if (in) {
                for (int b = 0; b <= budget; ++b)
                    m[b] = most[r + 1][n][b];
                continue;
            }
            for (int b = 0; b <= budget; ++b)
                m[b] = kImpossible;
            for (int k = 0; k <= std::min(4, n); ++k) {
                const int w = opt[size_t(k)].weight;
                const int16_t points = int16_t(opt[size_t(k)].points);
                const int16_t *rest = most[r + 1][n - k];
                for (int b = w; b <= budget; ++b)
                    m[b] = std::max(m[b], int16_t(points + rest[b - w]));
            }
        }
    }

    const int top = most[0][need][budget];
    if (top < 0 || pass.sum + top <= best.sum)
        return;

    // The full enumeration keeps the first choice that reaches the top sum in
    // its order (c1 slowest, each from 0 up): take, row by row, the smallest c
    // that can still be completed to the top.
    std::array<uint8_t, kSearchRows> c{};
    int n = need;
    int b = budget;
    int got = 0;
    for (int r = 0; r < kSearchRows; ++r) {
        if (gkBroughtIn(pass, r))
            continue; // c = 0; every c gives the same totals
        const auto &opt = options[size_t(r)];
        for (int k = 0; k <= std::min(4, n); ++k) {
            const int w = opt[size_t(k)].weight;
            if (w > b)
                continue;
            const int rest = most[r + 1][n - k][b - w];
            if (rest >= 0 && got + opt[size_t(k)].points + rest == top) {
                c[size_t(r)] = uint8_t(k);
                got += opt[size_t(k)].points;
                n -= k;
                b -= w;
                break;
            }
        }
    }
    gkStoreChoice(pass, c, pass.sum + top, best);
}

} // namespace zensoria::mss840
