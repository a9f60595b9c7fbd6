// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/OpenGroup.h"

#include <algorithm>
#include <iterator>

namespace zensoria::planner {

namespace {

// Ties each open group to its key and its caption through one table indexed by the enum value.
// Lookups by group go straight to the entry, while a key is found by searching the groups in
// order.
struct GroupNames {
    const char *key;
    const char *caption;
};

// In the order of OpenGroup.
constexpr GroupNames kGroupNames[] = {
    {"11_2", "11/2"},
    {"12_1", "12/1"},
    {"12_2", "12/2"},
    {"13", "13"},
    {"pruefungen", "Prüfungen"},
};
// Checks the number of entries only; their order has to be kept by hand.
static_assert(std::size(kGroupNames) == kAllGroups.size());

const GroupNames &namesOf(OpenGroup group)
{
    return kGroupNames[size_t(group)];
}

std::vector<std::string> each(const OpenGroups &groups, std::string (*name)(OpenGroup))
{
    std::vector<std::string> out;
    for (OpenGroup g : groups)
        out.push_back(name(g));
    return out;
}

} // namespace

std::string groupKey(OpenGroup group)
{
    return namesOf(group).key;
}

std::optional<OpenGroup> groupFromKey(std::string_view key)
{
    // The match is exact: the caption "12/1" or an empty key finds nothing.
    for (OpenGroup g : kAllGroups)
        if (key == namesOf(g).key)
            return g;
    return std::nullopt;
}

std::string groupCaption(OpenGroup group)
{
    return namesOf(group).caption;
}

std::optional<int> semesterIndex(OpenGroup group)
{
    if (group == OpenGroup::Pruefungen)
        return std::nullopt;
    // Relies on the four semesters standing first in the enum, so Semester13 gives 3.
    return int(group);
}

OpenGroups normalised(OpenGroups groups)
{
    // Sorting comes first because std::unique drops only neighbouring duplicates: 13, 11_2, 13
    // becomes 11_2, 13, 13 and then 11_2, 13.
    std::sort(groups.begin(), groups.end());
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
    return groups;
}

std::vector<std::string> groupKeys(const OpenGroups &groups)
{
    return each(groups, groupKey);
}

std::vector<std::string> groupCaptions(const OpenGroups &groups)
{
    return each(groups, groupCaption);
}

} // namespace zensoria::planner
