// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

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
std::optional<Target> parseTarget(QStringView text);
// "bestehen" or the grade as "2,5".
QString targetText(Target target);
// Every valid target, "bestehen" first, then 4,0 down to 1,0.
QStringList validTargetTexts();

// The grade of a text "1,0" .. "4,0" in tenths; nothing for any other text
// ("Leider durchgefallen!", "--").
std::optional<int> gradeTenths(QStringView grade);

} // namespace zensoria::planner
