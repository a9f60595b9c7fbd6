// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/Target.h"

using namespace Qt::Literals::StringLiterals;

namespace zensoria::planner {

namespace {

QString gradeText(int tenths)
{
    return u"%1,%2"_s.arg(tenths / 10).arg(tenths % 10);
}

} // namespace

std::optional<int> gradeTenths(QStringView grade)
{
    if (grade.size() != 3 || grade[1] != u',' || !grade[0].isDigit() || !grade[2].isDigit())
        return std::nullopt;
    const int tenths = grade[0].digitValue() * 10 + grade[2].digitValue();
    if (tenths < 10 || tenths > 40)
        return std::nullopt;
    return tenths;
}

std::optional<Target> parseTarget(QStringView text)
{
    if (text == u"bestehen")
        return Target::bestehen();
    if (const auto tenths = gradeTenths(text))
        return Target::grade(*tenths);
    return std::nullopt;
}

QString targetText(Target target)
{
    return target.isPass() ? u"bestehen"_s : gradeText(target.tenths);
}

QStringList validTargetTexts()
{
    QStringList out{u"bestehen"_s};
    for (int tenths = 40; tenths >= 10; --tenths)
        out.append(gradeText(tenths));
    return out;
}

} // namespace zensoria::planner
