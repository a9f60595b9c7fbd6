// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/Target.h"

namespace zensoria::planner {

namespace {

// Whole part and decimal digit are written separately around a literal comma, so 25 gives "2,5"
// and 40 gives "4,0" whatever the locale.
std::string gradeText(int tenths)
{
    std::string text = std::to_string(tenths / 10);
    text += ',';
    text += std::to_string(tenths % 10);
    return text;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<int> gradeTenths(std::string_view grade)
{
    // The length test comes first, so the index accesses after it stay inside the view.
    if (grade.size() != 3 || grade[1] != ',' || !isDigit(grade[0]) || !isDigit(grade[2]))
        return std::nullopt;
    const int tenths = (grade[0] - '0') * 10 + (grade[2] - '0');
    // The right shape isn't enough: "0,9" reads as 9 and "4,1" as 41, and both are refused.
    if (tenths < 10 || tenths > 40)
        return std::nullopt;
    return tenths;
}

std::optional<Target> parseTarget(std::string_view text)
{
    if (text == "bestehen")
        return Target::bestehen();
    if (const auto tenths = gradeTenths(text))
        return Target::grade(*tenths);
    return std::nullopt;
}

std::string targetText(Target target)
{
    return target.isPass() ? std::string("bestehen") : gradeText(target.tenths);
}

std::vector<std::string> validTargetTexts()
{
    // Ends up with 32 entries: "bestehen" and the 31 grades from 40 down to 10 tenths.
    std::vector<std::string> out{"bestehen"};
    for (int tenths = 40; tenths >= 10; --tenths)
        out.push_back(gradeText(tenths));
    return out;
}

} // namespace zensoria::planner
