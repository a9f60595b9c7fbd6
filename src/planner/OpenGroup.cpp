// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/OpenGroup.h"

#include <algorithm>
#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::planner {

namespace {

struct GroupNames {
    const char16_t *key;
    const char16_t *caption;
};

// In the order of OpenGroup.
constexpr GroupNames kGroupNames[] = {
    {u"11_2", u"11/2"},
    {u"12_1", u"12/1"},
    {u"12_2", u"12/2"},
    {u"13", u"13"},
    {u"pruefungen", u"Prüfungen"},
};
static_assert(std::size(kGroupNames) == kAllGroups.size());

const GroupNames &namesOf(OpenGroup group)
{
    return kGroupNames[size_t(group)];
}

QStringList each(const OpenGroups &groups, QString (*name)(OpenGroup))
{
    QStringList out;
    for (OpenGroup g : groups)
        out.append(name(g));
    return out;
}

} // namespace

QString groupKey(OpenGroup group)
{
    return QString::fromUtf16(namesOf(group).key);
}

std::optional<OpenGroup> groupFromKey(QStringView key)
{
    for (OpenGroup g : kAllGroups)
        if (key == namesOf(g).key)
            return g;
    return std::nullopt;
}

QString groupCaption(OpenGroup group)
{
    return QString::fromUtf16(namesOf(group).caption);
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
    return each(groups, groupKey);
}

QStringList groupCaptions(const OpenGroups &groups)
{
    return each(groups, groupCaption);
}

} // namespace zensoria::planner
