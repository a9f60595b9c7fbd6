// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/OpenGroup.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::planner {

QString groupKey(OpenGroup group)
{
    switch (group) {
    case OpenGroup::Semester11_2:
        return u"11_2"_s;
    case OpenGroup::Semester12_1:
        return u"12_1"_s;
    case OpenGroup::Semester12_2:
        return u"12_2"_s;
    case OpenGroup::Semester13:
        return u"13"_s;
    case OpenGroup::Pruefungen:
        break;
    }
    return u"pruefungen"_s;
}

std::optional<OpenGroup> groupFromKey(QStringView key)
{
    for (OpenGroup g : kAllGroups)
        if (key == groupKey(g))
            return g;
    return std::nullopt;
}

QString groupCaption(OpenGroup group)
{
    switch (group) {
    case OpenGroup::Semester11_2:
        return u"11/2"_s;
    case OpenGroup::Semester12_1:
        return u"12/1"_s;
    case OpenGroup::Semester12_2:
        return u"12/2"_s;
    case OpenGroup::Semester13:
        return u"13"_s;
    case OpenGroup::Pruefungen:
        break;
    }
    return u"Prüfungen"_s;
}

std::optional<int> semesterIndex(OpenGroup group)
{
    if (group == OpenGroup::Pruefungen)
        return std::nullopt;
    return int(group);
}

OpenGroups normalised(OpenGroups groups)
{
    std::sort(groups.begin(), groups.end());
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
    return groups;
}

QStringList groupKeys(const OpenGroups &groups)
{
    QStringList out;
    for (OpenGroup g : groups)
        out.append(groupKey(g));
    return out;
}

QStringList groupCaptions(const OpenGroups &groups)
{
    QStringList out;
    for (OpenGroup g : groups)
        out.append(groupCaption(g));
    return out;
}

} // namespace zensoria::planner
