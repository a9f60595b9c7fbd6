// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zensoria::planner {

// What the pupil wants: to pass, or to pass with a grade of this or better.
struct Target {
    // The grade in tenths, 10 ("1,0") .. 40 ("4,0"); 0 means "bestehen".
    int tenths = 0;

    static Target bestehen() { return {}; }
    static Target grade(int tenths) { return Target{tenths}; }
    bool isPass() const { return tenths == 0; }
    bool operator==(const Target &) const = default;
};

// "bestehen" or "4,0" .. "1,0", exactly as written.
std::optional<Target> parseTarget(std::string_view text);
// "bestehen" or the grade as "2,5".
std::string targetText(Target target);
// Every valid target, "bestehen" first, then 4,0 down to 1,0.
std::vector<std::string> validTargetTexts();

// The grade of a text "1,0" .. "4,0" in tenths; nothing for any other text
// ("Leider durchgefallen!", "--").
std::optional<int> gradeTenths(std::string_view grade);

} // namespace zensoria::planner
