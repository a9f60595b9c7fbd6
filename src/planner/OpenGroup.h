// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zensoria::planner {

// What is still to come: a whole semester, or the examination results.
enum class OpenGroup { Semester11_2, Semester12_1, Semester12_2, Semester13, Pruefungen };

inline constexpr std::array<OpenGroup, 5> kAllGroups = {OpenGroup::Semester11_2, OpenGroup::Semester12_1,
    OpenGroup::Semester12_2, OpenGroup::Semester13, OpenGroup::Pruefungen};

// The open groups in the order of kAllGroups, each at most once.
using OpenGroups = std::vector<OpenGroup>;

// The key on the command line and in JSON: "11_2", "12_1", "12_2", "13", "pruefungen".
std::string groupKey(OpenGroup group);
std::optional<OpenGroup> groupFromKey(std::string_view key);
// What the user reads: "11/2", "12/1", "12/2", "13", "Prüfungen".
std::string groupCaption(OpenGroup group);

// 0..3 for a semester in semester order; nothing for the examinations.
std::optional<int> semesterIndex(OpenGroup group);

// Sorted into the order of kAllGroups, duplicates dropped.
OpenGroups normalised(OpenGroups groups);

std::vector<std::string> groupKeys(const OpenGroups &groups);
std::vector<std::string> groupCaptions(const OpenGroups &groups);

} // namespace zensoria::planner
