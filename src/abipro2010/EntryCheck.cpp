// SPDX-License-Identifier: GPL-3.0-or-later
#include "abipro2010/EntryCheck.h"

#include "abipro2010/Validation.h"
#include "base/Text.h"

#include <cstddef>

namespace zensoria::abipro2010 {

namespace {

// Checks what was typed into a points field and rewords rule messages for the window. Both entry
// functions trim the text first and then rest on the same allDigits() and smallNumber(), so a
// value is handed out only for text that is not refused. For a message, the part before the first
// ": " goes through steps() and placeLabel() to become a label, and plainWords() rewrites the
// rest. When the place is not understood, the message goes back untouched. Nothing is kept between
// calls, so their order is free.
constexpr std::size_t kShownCharacters = 20;

// Compares with ASCII digits directly, so the locale plays no part and the bytes of UTF-8
// characters, which may be negative as char, need no cast.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool allDigits(std::string_view s)
{
    // An empty text is no number. Therefore "6," fails the test of the part after the comma, and
    // smallNumber() gets at least one digit from its callers.
    if (s.empty())
        return false;
    for (const char c : s)
        if (!isDigit(c))
            return false;
    return true;
}

// Spaces, tabs, line ends and the no-break space a copied cell may bring.
std::string_view trimmed(std::string_view s)
{
    // One piece per round, because plain spaces and no-break spaces may alternate. The no-break
    // space is the two bytes C2 A0 in UTF-8 and must go as a pair.
    for (;;) {
        if (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
            s.remove_prefix(1);
        else if (s.size() >= 2 && s[0] == '\xC2' && s[1] == '\xA0')
            s.remove_prefix(2);
        else
            break;
    }
    // Both bytes are tested here too: A0 alone can end another character, such as "à" (C3 A0),
    // which would be cut in half.
    for (;;) {
        if (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
            s.remove_suffix(1);
        else if (s.size() >= 2 && s[s.size() - 2] == '\xC2' && s[s.size() - 1] == '\xA0')
            s.remove_suffix(2);
        else
            break;
    }
    return s;
}

// The value of 0..15 written in digits, leading zeros allowed; nullopt for
// anything larger, however long.
std::optional<int> smallNumber(std::string_view digits)
{
    // The last digit stays even if it is a zero, so "000" becomes "0" and gives 0, while "007"
    // becomes "7".
    while (digits.size() > 1 && digits.front() == '0')
        digits.remove_prefix(1);
    // Checking the length before the arithmetic keeps the sum below 100, so a very long row of
    // digits cannot overflow the int.
    if (digits.size() > 2)
        return std::nullopt;
    int value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    if (value > 15)
        return std::nullopt;
    return value;
}

// At most kShownCharacters characters of what was typed, cut at a character
// boundary of UTF-8, with "…" when something was left off.
std::string shown(std::string_view s)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted; the cut below can
        // thus only fall before a first byte.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
            continue;
        // Reached only at the start of a further character, so a text of exactly 20 characters is
        // returned whole, without "…".
        if (characters == kShownCharacters)
            return std::string(s.substr(0, i)) + "…";
        ++characters;
    }
    return std::string(s);
}

std::string quotedEntry(std::string_view s)
{
    return "„" + shown(s) + "“";
}

void replaceAll(std::string &text, std::string_view from, std::string_view to)
{
    // The search goes on behind the inserted text, so a replacement that contains the pattern is
    // not replaced again. The pattern must not be empty, or the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Indexed by the zero-based position in "halbjahre": [1] is "12/1".
const char *const kSemesterNames[] = {"11/2", "12/1", "12/2", "13"};

// One step of a place: a key and, for a list, the index.
struct Step {
    // A view into the text given to steps(), which has to outlive the step.
    std::string_view key;
    // Counted from zero; no value means that no brackets were written, which is different from
    // [0].
    std::optional<std::size_t> index;
};

// "faecher[3].halbjahre[1]" → its steps; empty when the text is no place.
std::vector<Step> steps(std::string_view place)
{
    std::vector<Step> out;
    while (!place.empty()) {
        std::size_t end = 0;
        while (end < place.size() && ((place[end] >= 'a' && place[end] <= 'z') || place[end] == '_'))
            ++end;
        if (end == 0)
            return {};
        Step step{place.substr(0, end), std::nullopt};
        place.remove_prefix(end);
        if (!place.empty() && place.front() == '[') {
            const std::size_t close = place.find(']');
            // The bracket is at position 0, so a closing one at 8 or less leaves at most seven
            // digits and the index stays small. Empty brackets fail in allDigits().
            if (close == std::string_view::npos || close > 8 || !allDigits(place.substr(1, close - 1)))
                return {};
            std::size_t index = 0;
            for (const char c : place.substr(1, close - 1))
                index = index * 10 + std::size_t(c - '0');
            step.index = index;
            place.remove_prefix(close + 1);
        }
        out.push_back(step);
        if (place.empty())
            break;
        if (place.front() != '.')
            return {};
        place.remove_prefix(1);
        // A dot must be followed by another key, so "faecher[3]." is no place.
        if (place.empty())
            return {};
    }
    return out;
}

// "Deutsch", or the row when the name does not tell the subject.
std::string subjectLabel(std::size_t index, const std::vector<std::string> &names)
{
    const std::string row = std::to_string(index + 1);
    if (index >= names.size() || trimmed(names[index]).empty())
        return "Fach in Zeile " + row;
    // The name as a message quotes it: shortened, so that a long name does
    // not make every text of its subject long.
    const std::string name = base::shortened(names[index], kQuotedLength);
    // The whole names are compared, not the shortened ones; only an exact repetition adds the row.
    for (std::size_t other = 0; other < names.size(); ++other)
        if (other != index && names[other] == names[index])
            return name + " in Zeile " + row;
    return name;
}

// The field of a subject after its label ("12/1", "mündliche Prüfung");
// nullopt for a field of no known name.
std::optional<std::string> subjectField(const std::vector<Step> &path)
{
    // An empty string means that the subject's label says enough on its own, whereas nullopt makes
    // placeLabel() give up.
    if (path.size() == 1)
        return std::string();
    const Step &field = path[1];
    if (path.size() == 2 && !field.index) {
        if (field.key == "name")
            return std::string("Name");
        if (field.key == "art")
            return std::string("Art");
        if (field.key == "halbjahre")
            return std::string();
        if (field.key == "pruefung")
            return std::string("Prüfung");
        if (field.key == "freiwillig")
            return std::string("freiwillig (f)");
        if (field.key == "leistungsfach")
            return std::string("Leistungsfach");
        if (field.key == "muendlich")
            return std::string("mündliches Prüfungsfach");
        return std::nullopt;
    }
    // The index can be read here because a two-step path without one has already returned above.
    // An index of 4 or more has no name and ends in nullopt.
    if (path.size() == 2 && field.key == "halbjahre" && *field.index < std::size(kSemesterNames))
        return std::string(kSemesterNames[*field.index]);
    if (path.size() == 3 && field.key == "pruefung" && !field.index && !path[2].index) {
        if (path[2].key == "schriftlich")
            return std::string("schriftliche Prüfung");
        if (path[2].key == "muendlich")
            return std::string("mündliche Prüfung");
    }
    return std::nullopt;
}

std::optional<std::string> placeLabel(const std::vector<Step> &path, const std::vector<std::string> &names)
{
    if (path.empty())
        return std::nullopt;
    const Step &top = path.front();
    if (top.key == "name" && path.size() == 1 && !top.index)
        return std::string("Name");
    // Without an index, the list as a whole can be named, but a field below it belongs to no
    // particular subject.
    if (top.key == "faecher" && !top.index)
        return path.size() == 1 ? std::optional<std::string>("Fächer") : std::nullopt;
    if (top.key == "faecher") {
        const std::optional<std::string> field = subjectField(path);
        if (!field)
            return std::nullopt;
        const std::string label = subjectLabel(*top.index, names);
        return field->empty() ? label : label + ", " + *field;
    }
    const bool facharbeit = top.key == "facharbeit";
    // From here on only "facharbeit" and "bll" remain; neither is a list, and their fields go one
    // level deep.
    if ((!facharbeit && top.key != "bll") || top.index || path.size() > 2)
        return std::nullopt;
    const std::string what = facharbeit ? "Facharbeit" : "Besondere Lernleistung";
    if (path.size() == 1)
        return what;
    if (path[1].index)
        return std::nullopt;
    if (path[1].key == "fach")
        return what + ", Fach";
    if (path[1].key == "punkte")
        return what + ", Punkte";
    if (!facharbeit && path[1].key == "eingebracht")
        return what + ", eingebracht";
    return std::nullopt;
}

// The keys of the document file inside a text, in the window's words.
std::string plainWords(std::string text)
{
    // These patterns must match the rule texts byte for byte. If a rule is worded differently, its
    // text passes through with the document's keys still in it.
    replaceAll(text, "der Art „deutsch“", "der Art Deutsch");
    replaceAll(text, "der Art „mathematik“", "der Art Mathematik");
    replaceAll(text, "(Grundfächer mit „muendlich“)", "(Grundfächer mit mündlicher Prüfung)");
    replaceAll(text, "(schriftlich oder muendlich) erwartet, sonst null", "(schriftlich oder mündlich) erwartet");
    replaceAll(text, "eine nicht leere Liste von Fächern erwartet", "noch ist kein Fach eingetragen");
    // "steht schon in faecher[2]" → "steht schon in Zeile 3".
    const std::string_view key = "faecher[";
    // Starting one character further on moves the search past a place that was skipped as well as
    // past one that was replaced.
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
        const std::size_t close = text.find(']', at);
        if (close == std::string::npos)
            break;
        const std::string digits = text.substr(at + key.size(), close - at - key.size());
        // At most eight digits reach std::stoul, which would throw on no digits or on a number too
        // large for it.
        if (!allDigits(digits) || digits.size() > 8)
            continue;
        text.replace(at, close + 1 - at, "Zeile " + std::to_string(std::stoul(digits) + 1));
    }
    return text;
}

} // namespace

std::optional<std::string> pointsEntryRefusal(std::string_view typed, EntryWording wording)
{
    const std::string noPoints = wording == EntryWording::Window ? " ist keine Punktzahl: " : " sind keine Punkte: ";
    const std::string_view t = trimmed(typed);
    if (t.empty())
        return std::nullopt;
    // Digits alone can only fail by their range: "15" is accepted, "16" gets the range text.
    if (allDigits(t))
        return smallNumber(t) ? std::nullopt : std::optional<std::string>(shown(t) + " liegt nicht zwischen 0 und 15");
    // A minus before digits is still a number, so "-3" gets the range text rather than being
    // called no points.
    if (t.size() > 1 && t.front() == '-' && allDigits(t.substr(1)))
        return shown(t) + " liegt nicht zwischen 0 und 15";
    const std::size_t mark = t.find_first_of(",.");
    // Digits are needed on both sides of the first mark: "6,5" and even "15,0" get the hint about
    // the comma, while "1.234,5" falls through to the general text because "234,5" is not all
    // digits.
    if (mark != std::string_view::npos && mark > 0 && allDigits(t.substr(0, mark)) && allDigits(t.substr(mark + 1)))
        return quotedEntry(t) + noPoints + "Punkte sind ganze Zahlen von 0 bis 15, ohne Komma";
    return quotedEntry(t) + noPoints + "erlaubt sind ganze Zahlen von 0 bis 15, leer heißt „nicht belegt“";
}

std::optional<int> pointsEntryValue(std::string_view typed)
{
    const std::string_view t = trimmed(typed);
    // Blank text stops here as well, so nullopt alone does not tell an empty entry from a refused
    // one; pointsEntryRefusal() does.
    if (!allDigits(t))
        return std::nullopt;
    return smallNumber(t);
}

std::string wordedForWindow(std::string_view coreText, const std::vector<std::string> &subjectNames)
{
    // Only the first ": " separates the place, so later colons stay part of the message.
    const std::size_t colon = coreText.find(": ");
    if (colon == std::string_view::npos)
        return std::string(coreText);
    const std::optional<std::string> label = placeLabel(steps(coreText.substr(0, colon)), subjectNames);
    if (!label)
        return std::string(coreText);
    return *label + ": " + plainWords(std::string(coreText.substr(colon + 2)));
}

} // namespace zensoria::abipro2010
