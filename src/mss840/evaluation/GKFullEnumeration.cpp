// SPDX-License-Identifier: GPL-3.0-or-later
#include "mss840/evaluation/GKQualifikation.h"

namespace zensoria::mss840 {

// Tries every mix of zero to four courses for the eight rows, with c[7] turning fastest. Each
// choice starts from the totals of the pass, adds one option per row through pEinbringen and goes
// to gkStoreChoice if it is admissible and beats best. Since best carries over between calls, a
// later pass must exceed what an earlier one reached.
void gkSearchFullEnumeration(const GKOptionTable &options, const GKPass &pass, GKBest &best)
{
    std::array<uint8_t, kSearchRows> c{};
    for (c[0] = 0; c[0] <= 4; ++c[0])
        for (c[1] = 0; c[1] <= 4; ++c[1])
            for (c[2] = 0; c[2] <= 4; ++c[2])
                for (c[3] = 0; c[3] <= 4; ++c[3])
                    for (c[4] = 0; c[4] <= 4; ++c[4])
                        for (c[5] = 0; c[5] <= 4; ++c[5])
                            for (c[6] = 0; c[6] <= 4; ++c[6])
                                for (c[7] = 0; c[7] <= 4; ++c[7]) {
                                    int32_t sum = pass.sum;
                                    int32_t deficits = pass.deficits;
                                    int32_t courses = pass.courses;
                                    for (int r = 0; r < kSearchRows; ++r) {
                                        const GKOption &o = options[size_t(r)][c[size_t(r)]];
                                        pEinbringen(c[size_t(r)], o.points, o.weight, gkBroughtIn(pass, r), sum,
                                            deficits, courses);
                                    }
                                    // A forbidden option weighs 30 against a limit of 6, so one of
                                    // them is enough to fail here without a test of its own. The
                                    // strict comparison keeps the first of equal sums.
                                    if (courses == kCoursesNeeded && deficits <= kDeficitLimit && sum > best.sum)
                                        gkStoreChoice(pass, c, sum, best);
                                }
}

} // namespace zensoria::mss840
