// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a pupil types into a points field, and the texts of the rules as a
// window or page words them: standard C++ only, so that the desktop window
// and the web page say the same words.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zensoria::abipro2010 {

// Whose words a refusal is in: the command line's (the class list's reasons,
// as zensoria-auswertung has always printed them: "„6,5“ sind keine Punkte")
// or those of the window and the page, which speak of one entry ("„6,5“ ist
// keine Punktzahl").
enum class EntryWording { CommandLine, Window };

// Why a typed points entry is refused, in German, without a final full stop;
// nullopt when it is accepted. Accepted are the whole numbers 0 to 15 in
// decimal digits (leading zeros allowed, "07" is 7) with spaces around them,
// and nothing at all, which means "nicht belegt". The text is UTF-8.
std::optional<std::string> pointsEntryRefusal(std::string_view typed, EntryWording wording = EntryWording::CommandLine);

// The points of an accepted entry; nullopt when it is empty ("nicht belegt")
// or refused.
std::optional<int> pointsEntryValue(std::string_view typed);

// A text of the rules ("faecher[3].halbjahre[1]: 16 liegt nicht zwischen 0
// und 15") as the window says it, with the subject and the field instead of
// the keys of the document file ("Deutsch, 12/1: 16 liegt nicht zwischen 0
// und 15"). subjectNames are the names of the subjects in the order of the
// document; a subject without a name, or one whose name occurs twice, is
// called by its row ("Fach in Zeile 4", "Englisch in Zeile 6"). A text that
// names no known place is returned unchanged.
std::string wordedForWindow(std::string_view coreText, const std::vector<std::string> &subjectNames);

} // namespace zensoria::abipro2010
