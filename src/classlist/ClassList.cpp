// SPDX-License-Identifier: GPL-3.0-or-later
#include "classlist/ClassList.h"

#include "abipro2010/DocumentFile.h"
#include "abipro2010/Validation.h"
#include "base/Utf8.h"
#include "classlist/Columns.h"
#include "classlist/TableText.h"

#include <set>

namespace zensoria::classlist {

using namespace detail;
using abipro2010::Document;
using abipro2010::Subject;

namespace {

// Turns documents into the semicolon-separated table, and pupils' names into file names.
// writeClassList loads each document, checks that the table can hold it and hands it to
// appendDocument, which fills one row of cells per subject and passes it to appendRow.
// classListTemplate sends a built-in example pupil down the same path, so both tables share
// header, column order and cell format. The reader in ClassListReader.cpp has to understand what
// is written here, so the two change together. safeFileName stands apart and works on the name
// alone.
std::string points(const std::optional<int> &value)
{
    return value ? std::to_string(*value) : std::string();
}

// `quotedEmpty`: a column whose empty text is written as `""` (an empty
// remark, distinct from none).
void appendRow(std::string &out, const std::string (&cells)[ColumnCount], int quotedEmpty = -1)
{
    for (int c = 0; c < ColumnCount; ++c) {
        if (c > 0)
            out += ';';
        // The default -1 matches no column. The quotes are added here because writtenCell gets
        // only the text and cannot know that this emptiness means something.
        out += c == quotedEmpty && cells[c].empty() ? std::string("\"\"") : writtenCell(cells[c]);
    }
    out += "\r\n";
}

std::string header()
{
    // The UTF-8 byte order mark comes once, ahead of the titles; spreadsheet programs use it to
    // recognise the encoding, without which umlauts may be misread.
    std::string out = "\xEF\xBB\xBF";
    std::string cells[ColumnCount];
    for (int c = 0; c < ColumnCount; ++c)
        cells[c] = std::string(columnTitle(c));
    appendRow(out, cells);
    return out;
}

// One row per subject; the pupil's own cells (rules, remark, Facharbeit,
// BLL) stand in every row, so that a sorted or filtered table keeps them.
void appendDocument(std::string &out, const Document &d)
{
    for (const Subject &s : d.subjects) {
        // A fresh array for each subject: whatever is not set below stays an empty cell, and
        // nothing carries over from the row before.
        std::string cells[ColumnCount];
        cells[Regeln] = abipro2010::rulesKey(d.rules);
        cells[Name] = d.name;
        if (d.bemerkung)
            cells[Bemerkung] = *d.bemerkung;
        cells[Fach] = s.name;
        cells[Art] = abipro2010::kindKey(s.kind);
        cells[Lf] = s.leistungsfach ? "x" : "";
        cells[Freiwillig] = s.freiwillig ? "x" : "";
        // Relies on the semester columns standing next to each other in semester order, starting
        // at Semester11_2.
        for (int h = 0; h < abipro2010::kSemesterCount; ++h)
            cells[Semester11_2 + h] = points(s.semesters[std::size_t(h)]);
        if (s.examination) {
            cells[Schriftlich] = points(s.examination->written);
            cells[Muendlich] = points(s.examination->oral);
        }
        if (d.facharbeit) {
            cells[FacharbeitFach] = d.facharbeit->fach;
            cells[FacharbeitPunkte] = std::to_string(d.facharbeit->punkte);
        }
        // The yes or no is written out in both cases, since the reader takes a missing answer
        // beside a BLL as yes.
        if (d.bll) {
            cells[BllFach] = d.bll->fach;
            cells[BllPunkte] = std::to_string(d.bll->punkte);
            cells[BllEingebracht] = d.bll->eingebracht ? "ja" : "nein";
        }
        // A remark that is present but empty becomes a quoted empty cell, which the reader
        // recognises by its quotes; a missing remark stays a plain empty cell.
        appendRow(out, cells, d.bemerkung ? Bemerkung : -1);
    }
}

} // namespace

// All or nothing: the first document that fails ends the call with an empty string, and the rows
// gathered so far are dropped. `error` may be null; on success it is cleared.
std::string writeClassList(const std::vector<std::string> &documents, std::string *error)
{
    std::string out = header();
    std::set<std::string> names;
    for (std::size_t i = 0; i < documents.size(); ++i) {
        const abipro2010::LoadResult loaded = abipro2010::loadDocument(documents[i]);
        const std::string which = "Dokument " + std::to_string(i + 1);
        const auto fail = [&](const std::string &text) {
            if (error)
                *error = text;
            return std::string();
        };
        if (!loaded.document)
            return fail(which + " ist kein Dokument der heutigen Regeln"
                + (loaded.errors.empty() ? std::string() : ": " + loaded.errors.front()));
        const Document &d = *loaded.document;
        // The reader gathers rows into pupils by the exact name, so two documents of one name
        // would come back as a single pupil. The comparison is byte for byte.
        if (!names.insert(d.name).second)
            return fail(which + ": der Name " + abipro2010::quoted(d.name)
                + " steht schon in einem anderen Dokument; eine Kursliste hält jeden Namen einmal");
        std::set<std::string> subjects;
        for (const Subject &s : d.subjects)
            if (!subjects.insert(s.name).second)
                return fail(which + " (" + abipro2010::quoted(d.name) + "): das Fach " + abipro2010::quoted(s.name)
                    + " steht zweimal da; eine Kursliste hält jedes Fach eines Schülers einmal");
        appendDocument(out, d);
    }
    if (error)
        error->clear();
    return out;
}

namespace {

struct ExampleSubject {
    const char *name;
    abipro2010::Kind kind;
    bool leistungsfach;
    bool freiwillig;
    std::array<std::optional<int>, abipro2010::kSemesterCount> semesters;
    std::optional<int> written;
    std::optional<int> oral;
};

Document examplePupil(abipro2010::Rules rules)
{
    using K = abipro2010::Kind;
    constexpr std::nullopt_t no = std::nullopt;
    const bool bis2026 = rules == abipro2010::Rules::Bis2026;
    const std::vector<ExampleSubject> subjects = bis2026
        ? std::vector<ExampleSubject>{
            {"Mathematik", K::Mathematik, true, false, {12, 14, 12, 12}, 8, no},
            {"Englisch", K::Fremdsprache, true, false, {10, 11, 9, 12}, 9, no},
            {"Physik", K::Naturwissenschaft, true, false, {11, 10, 12, 11}, 10, 12},
            {"Deutsch", K::Deutsch, false, false, {9, 8, 10, 9}, no, no},
            {"Geschichte", K::Gesellschaftswissenschaft, false, false, {11, 10, 11, 11}, no, 7},
            {"Sozialkunde", K::Gesellschaftswissenschaft, false, false, {8, 9, 9, 10}, no, no},
            {"Französisch", K::Fremdsprache, false, true, {13, 10, 12, 12}, no, no},
            {"Chemie", K::Naturwissenschaft, false, false, {9, 12, no, no}, no, no},
            {"Bildende Kunst", K::Kunst, false, false, {no, 11, 10, no}, no, no},
            {"ev. Religion", K::ReligionEthik, false, false, {12, 11, 12, 13}, no, no},
            {"Sport", K::Sport, false, false, {15, 15, 15, 14}, no, no},
        }
        : std::vector<ExampleSubject>{
            {"Englisch", K::Fremdsprache, true, false, {8, 6, 10, 10}, 9, no},
            {"Deutsch", K::Deutsch, true, false, {11, 8, 10, 9}, 10, no},
            {"Geschichte", K::Gesellschaftswissenschaft, true, false, {10, 6, 7, 7}, 3, 8},
            {"Biologie", K::Naturwissenschaft, false, false, {5, 8, 6, 11}, no, 7},
            {"Musik", K::Kunst, false, false, {6, 7, 6, 6}, no, no},
            {"Mathematik", K::Mathematik, false, false, {8, 11, 7, 7}, no, no},
            {"ev. Religion", K::ReligionEthik, false, false, {12, 10, 10, 8}, no, no},
            {"Sport", K::Sport, false, false, {13, 10, 12, 13}, no, no},
            {"Informatik", K::Informatik, false, false, {3, 6, 5, 3}, no, no},
            {"Latein", K::Fremdsprache, false, false, {10, 8, 9, 11}, no, no},
            {"Sozialkunde/Erdkunde", K::Gesellschaftswissenschaft, false, false, {5, 5, 5, 8}, no, no},
        };
    Document d;
    d.rules = rules;
    d.name = "Muster, Max";
    d.bemerkung = "Beispielschüler: überschreiben oder löschen";
    for (const ExampleSubject &e : subjects) {
        Subject s;
        s.name = e.name;
        s.kind = e.kind;
        s.leistungsfach = e.leistungsfach;
        s.freiwillig = e.freiwillig;
        s.semesters = e.semesters;
        // Physik with 10 and 12 gets an examination with both results, Englisch with 9 and no oral
        // result one with only the written part, and a subject without either gets none.
        if (e.written || e.oral)
            s.examination = abipro2010::Examination{e.written, e.oral};
        d.subjects.push_back(std::move(s));
    }
    if (bis2026) {
        d.facharbeit = abipro2010::Facharbeit{"Mathematik", 8};
        d.bll = abipro2010::Bll{"Chemie", 13, true};
    } else {
        d.facharbeit = abipro2010::Facharbeit{"Deutsch", 13};
    }
    return d;
}

// The length of the device name Windows reserves at the start of a file
// name ("CON", "lpt1", "COM¹"), when the name up to its first dot is one
// (blanks before the dot do not count); else 0.
std::size_t reservedOnWindows(std::string_view stem)
{
    // Without a dot find gives npos and substr keeps the whole name. "con .old" is cut to "con",
    // length 3.
    std::string_view base = stem.substr(0, stem.find('.'));
    while (!base.empty() && base.back() == ' ')
        base.remove_suffix(1);
    std::string upper;
    for (const char c : base)
        upper += (c >= 'a' && c <= 'z') ? char(c - 0x20) : c;
    if (upper == "CON" || upper == "PRN" || upper == "AUX" || upper == "NUL")
        return base.size();
    if (upper.compare(0, 3, "COM") != 0 && upper.compare(0, 3, "LPT") != 0)
        return 0;
    // Both prefixes have three letters, so substr(3) is in range here. "COM1" leaves "1" and
    // counts; "COM" leaves nothing and "COM10" two digits, so neither counts.
    const std::string_view number = std::string_view(upper).substr(3);
    const bool digit = number.size() == 1 && number[0] >= '0' && number[0] <= '9';
    const bool superscript = number == "\xC2\xB9" || number == "\xC2\xB2" || number == "\xC2\xB3";
    return digit || superscript ? base.size() : 0;
}

} // namespace

std::string classListTemplate(abipro2010::Rules rules)
{
    std::string out = header();
    appendDocument(out, examplePupil(rules));
    return out;
}

std::string safeFileName(std::string_view name)
{
    // 200 bytes leave room for " (12345).json" within the 255 bytes (Linux,
    // macOS) and 255 UTF-16 units (Windows) of a file name.
    constexpr std::size_t kMaxCharacters = 100;
    // The character limit alone would allow 400 bytes, at four bytes each. With three-byte
    // characters this limit ends the name after 66 of them: 198 bytes fit, 201 do not.
    constexpr std::size_t kMaxBytes = 200;
    std::string stem;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < name.size() && characters < kMaxCharacters;) {
        const base::Utf8Char c = base::decodeUtf8(name, i);
        // Tested before anything is appended, so the cut falls between characters and leaves no
        // half UTF-8 sequence. An invalid byte counts as one, the size of the "_" that replaces
        // it.
        if (stem.size() + (c.valid ? c.length : 1) > kMaxBytes)
            break;
        i += c.length;
        ++characters;
        const char32_t code = c.code;
        // Besides invalid bytes this covers control characters, the characters Windows forbids in
        // names, and invisible ones such as zero-width and direction marks. Tabs and line breaks
        // are control characters and so become "_", not a blank.
        const bool forbidden = !c.valid || code < 0x20 || (code >= 0x7F && code < 0xA0) || code == '<' || code == '>'
            || code == ':' || code == '"' || code == '/' || code == '\\' || code == '|' || code == '?' || code == '*'
            || (code >= 0x200B && code <= 0x200F) || (code >= 0x202A && code <= 0x202E)
            || (code >= 0x2060 && code <= 0x206F) || code == 0xFEFF;
        if (forbidden)
            stem += '_';
        else if (base::isSpace(code))
            stem += ' ';
        else
            base::appendUtf8(stem, code);
    }
    // Windows drops trailing dots and blanks; a leading dot hides the file elsewhere.
    const std::size_t first = stem.find_first_not_of(" .");
    stem = first == std::string::npos ? std::string() : stem.substr(first);
    while (!stem.empty() && (stem.back() == ' ' || stem.back() == '.'))
        stem.pop_back();
    if (stem.empty())
        stem = "Schueler";
    // Windows also reserves these names when an extension follows, so "con" must not become
    // "con.json". The underscore goes right behind the device name: "con" gives "con_", "con.old"
    // gives "con_.old".
    if (const std::size_t device = reservedOnWindows(stem))
        stem.insert(device, "_");
    return stem + ".json";
}

} // namespace zensoria::classlist
