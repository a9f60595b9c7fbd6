// SPDX-License-Identifier: GPL-3.0-or-later
#include "abipro2010/DocumentFile.h"

#include "abipro2010/Validation.h"
#include "base/Json.h"
#include "base/Text.h"
#include "base/Utf8.h"

#include <initializer_list>
#include <string>

namespace zensoria::abipro2010 {

namespace {

using base::JsonValue;
using Type = JsonValue::Type;
using std::string;

// Reads the JSON tree into a Document, collecting every error with its place.
class Reader {
public:
    // Also decides the outcome: document() returns nothing as soon as one entry is in here, even
    // if each method reported success.
    ErrorList errors;

    // Builds the place named in an error: "faecher[2]" and "name" give "faecher[2].name". At the
    // top level the path is empty and the key stands alone, without a leading dot.
    static string member(const string &path, std::string_view key)
    {
        return path.empty() ? string(key) : path + '.' + string(key);
    }
    // The index counts from 0, so the third subject is "faecher[2]".
    static string element(const string &path, std::size_t index) { return path + '[' + std::to_string(index) + ']'; }

    // A file of thousands of wrong entries gets the first hundred errors and a count of the rest.
    void error(const string &path, std::string_view text) { errors.add(path + ": " + string(text)); }

    // The members of an object, checked against the allowed keys: unknown
    // and repeated keys are errors. Null when `v` is not an object.
    bool checkObject(const JsonValue &v, const string &path, std::initializer_list<const char *> allowed)
    {
        // False is returned only for a value that is no object, because then there is nothing to
        // look into. Wrong keys are merely recorded, so the caller goes on and reports the errors
        // of the known members too.
        if (v.type != Type::Object) {
            error(path, "ein Objekt { … } erwartet");
            return false;
        }
        // `keys` and `items` run in parallel. A repeated key is found by address: member() yields
        // one item per key, so a copy at another index is not the item it returns and is reported.
        for (std::size_t i = 0; i < v.keys.size(); ++i) {
            const string &key = v.keys[i];
            bool known = false;
            for (const char *a : allowed)
                known = known || key == a;
            if (!known) // a key the reader does not expect is cut as a quoted name is
                error(member(path, base::shortened(key, kQuotedLength)), "unbekannter Schlüssel");
            else if (v.member(key) != &v.items[i])
                error(member(path, key), "der Schlüssel steht mehrfach da");
        }
        return true;
    }

    static const JsonValue *find(const JsonValue &object, const char *key) { return object.member(key); }

    // Only an absent key is "fehlt". A member that is present with the value null is returned, and
    // the type check of the caller then reports it.
    const JsonValue *required(const JsonValue &object, const string &path, const char *key)
    {
        const JsonValue *v = find(object, key);
        if (!v)
            error(member(path, key), "fehlt");
        return v;
    }

    // The text is returned as it was written, without trimming; `nonEmpty` refuses a text that is
    // blank, not only one of length zero.
    std::optional<string> text(const JsonValue &v, const string &path, bool nonEmpty)
    {
        if (v.type != Type::String) {
            error(path, "ein Text in Anführungszeichen erwartet");
            return std::nullopt;
        }
        if (nonEmpty && base::isBlank(v.text)) {
            error(path, "darf nicht leer sein");
            return std::nullopt;
        }
        return v.text;
    }

    std::optional<bool> boolean(const JsonValue &v, const string &path)
    {
        if (v.type != Type::Bool) {
            error(path, "true oder false erwartet");
            return std::nullopt;
        }
        return v.boolean;
    }

    // Points: an integer literal 0..15 (not true, "12" or 12.0).
    std::optional<int> points(const JsonValue &v, const string &path)
    {
        if (v.type != Type::Number || !v.integer) {
            error(path, "eine ganze Zahl von 0 bis 15 erwartet");
            return std::nullopt;
        }
        // The range flag is tested before `intValue` is looked at. The message quotes the literal
        // from the file, so a number too large for the integer type is still shown as the user
        // wrote it.
        if (!v.inIntRange || v.intValue < 0 || v.intValue > 15) {
            error(path, v.text + " liegt nicht zwischen 0 und 15");
            return std::nullopt;
        }
        return int(v.intValue);
    }

    // An empty return has two meanings, null in the file or a wrong value, and `ok` tells them
    // apart: null leaves it as it was, a wrong value sets it to false. It is never set back to
    // true, so one flag can be passed through several calls.
    std::optional<int> pointsOrNull(const JsonValue &v, const string &path, bool &ok)
    {
        if (v.type == Type::Null)
            return std::nullopt;
        const std::optional<int> p = points(v, path);
        ok = ok && p.has_value();
        return p;
    }

    // Goes on after a wrong member, so that one run reports as many errors of the subject as
    // possible. Wrong members leave a default or empty value in `s`; this does no harm to the
    // result, since false here makes document() drop the whole document.
    bool subject(const JsonValue &v, const string &path, Subject &s)
    {
        if (!checkObject(v, path, {"name", "art", "leistungsfach", "freiwillig", "halbjahre", "pruefung"}))
            return false;
        bool ok = true;
        if (const JsonValue *n = required(v, path, "name")) {
            const auto name = text(*n, member(path, "name"), true);
            ok = ok && name;
            s.name = name.value_or(string());
        } else {
            ok = false;
        }
        if (const JsonValue *a = required(v, path, "art")) {
            const string p = member(path, "art");
            // An empty text is let through at this point, so that it gets the message with the
            // list of known kinds instead of "darf nicht leer sein".
            if (const auto key = text(*a, p, false)) {
                if (const auto kind = kindFromKey(*key)) {
                    s.kind = *kind;
                } else {
                    error(p,
                        quoted(*key)
                            + " ist keine bekannte Art (deutsch, mathematik, fremdsprache, fremdsprache_neu, "
                              "naturwissenschaft, gesellschaftswissenschaft, religion_ethik, kunst, sport, "
                              "informatik, sonstiges)");
                    ok = false;
                }
            } else {
                ok = false;
            }
        } else {
            ok = false;
        }
        // Both flags may be missing and then keep the default false of Subject; if present, they
        // must be true or false, and null is an error.
        for (const auto &[key, target] :
            {std::pair{"leistungsfach", &s.leistungsfach}, std::pair{"freiwillig", &s.freiwillig}}) {
            if (const JsonValue *b = find(v, key)) {
                const auto value = boolean(*b, member(path, key));
                ok = ok && value;
                *target = value.value_or(false);
            }
        }
        if (const JsonValue *h = required(v, path, "halbjahre")) {
            const string p = member(path, "halbjahre");
            if (h->type != Type::Array || h->items.size() != size_t(kSemesterCount)) {
                error(p, "eine Liste mit genau 4 Einträgen (11/2, 12/1, 12/2, 13) erwartet");
                ok = false;
            } else {
                // Each of the four places must be there, and null marks a semester that was not
                // taken: [11, null, 9, 8] leaves only 12/1 empty. The index is the semester number
                // used throughout the model.
                for (int i = 0; i < kSemesterCount; ++i)
                    s.semesters[size_t(i)] = pointsOrNull(h->items[size_t(i)], element(p, size_t(i)), ok);
            }
        } else {
            ok = false;
        }
        // A missing "pruefung" and an explicit null mean the same: no examination.
        if (const JsonValue *e = find(v, "pruefung"); e && e->type != Type::Null) {
            const string p = member(path, "pruefung");
            if (checkObject(*e, p, {"schriftlich", "muendlich"})) {
                Examination exam;
                if (const JsonValue *w = find(*e, "schriftlich"))
                    exam.written = pointsOrNull(*w, member(p, "schriftlich"), ok);
                if (const JsonValue *o = find(*e, "muendlich"))
                    exam.oral = pointsOrNull(*o, member(p, "muendlich"), ok);
                // The test of `ok` avoids a second, misleading message. With "schriftlich": 16,
                // points() has already reported the range and returned nothing; without the test,
                // the same entry would also be told that a result is missing. An earlier error
                // elsewhere in this subject holds the message back as well.
                if (!exam.written && !exam.oral && ok) {
                    error(p, "mindestens ein Ergebnis (schriftlich oder muendlich) erwartet, sonst null");
                    ok = false;
                }
                s.examination = exam;
            } else {
                ok = false;
            }
        }
        return ok;
    }

    // "fach" and "punkte", which the Facharbeit and the BLL both require.
    bool subjectAndPoints(const JsonValue &v, const string &path, string &fach, int &punkte)
    {
        bool ok = true;
        if (const JsonValue *n = required(v, path, "fach")) {
            const auto name = text(*n, member(path, "fach"), true);
            ok = ok && name;
            fach = name.value_or(string());
        } else {
            ok = false;
        }
        if (const JsonValue *p = required(v, path, "punkte")) {
            const auto value = points(*p, member(path, "punkte"));
            ok = ok && value;
            punkte = value.value_or(0);
        } else {
            ok = false;
        }
        return ok;
    }

    bool facharbeit(const JsonValue &v, Facharbeit &f)
    {
        const string path = "facharbeit";
        if (!checkObject(v, path, {"fach", "punkte"}))
            return false;
        return subjectAndPoints(v, path, f.fach, f.punkte);
    }

    bool bll(const JsonValue &v, Bll &b)
    {
        const string path = "bll";
        if (!checkObject(v, path, {"fach", "punkte", "eingebracht"}))
            return false;
        // No early return on failure, so a wrong "eingebracht" is reported along with a wrong
        // "fach" or "punkte".
        bool ok = subjectAndPoints(v, path, b.fach, b.punkte);
        // Without this key the default of Bll stays: the besondere Lernleistung counts as brought
        // in.
        if (const JsonValue *e = find(v, "eingebracht")) {
            const auto value = boolean(*e, member(path, "eingebracht"));
            ok = ok && value;
            b.eingebracht = value.value_or(true);
        }
        return ok;
    }

    // Works in two stages. Format and version are checked first, and each failure ends the reading
    // at once; after that, errors are collected to the end. `format` is an output that stays set
    // when a later check fails, so the caller still knows which rules a faulty file belongs to.
    std::optional<Document> document(const JsonValue &root, std::optional<Rules> &format)
    {
        if (root.type != Type::Object) {
            errors.add("Die Datei enthält kein JSON-Objekt { … }.");
            return std::nullopt;
        }
        // The format decides what the rest means: without a known one, stop.
        const JsonValue *f = find(root, "format");
        if (!f) {
            error("format", "fehlt");
            return std::nullopt;
        }
        // A value that is no string leaves `format` empty and so ends in the same error as an
        // unknown name.
        if (f->type == Type::String)
            format = rulesFromFormat(f->text);
        if (!format) {
            error("format",
                (f->type == Type::String ? quoted(f->text) : string("der Wert"))
                    + " ist kein Format dieses Programms (erwartet „zensoria-mss2014“ oder „zensoria-mss2027“)");
            return std::nullopt;
        }
        const JsonValue *version = find(root, "version");
        if (!version) {
            error("version", "fehlt");
            return std::nullopt;
        }
        // The type is checked before the value, so "1" in quotes is refused like version 2. Only
        // the literal of a number is repeated in the message.
        if (version->type != Type::Number || !version->integer || !version->inIntRange || version->intValue != 1) {
            error("version",
                (version->type == Type::Number ? version->text : string("der Wert"))
                    + " wird nicht unterstützt (nur Version 1)");
            return std::nullopt;
        }

        Document doc;
        doc.rules = *format;
        // Runs only now because the list of allowed keys belongs to this format and version. The
        // empty path makes member() name the keys without a prefix.
        bool ok =
            checkObject(root, string(), {"format", "version", "name", "bemerkung", "faecher", "facharbeit", "bll"});
        if (const JsonValue *n = required(root, string(), "name")) {
            const auto name = text(*n, "name", true);
            ok = ok && name;
            doc.name = name.value_or(string());
        } else {
            ok = false;
        }
        if (const JsonValue *b = find(root, "bemerkung"); b && b->type != Type::Null) {
            const auto text = this->text(*b, "bemerkung", false);
            ok = ok && text;
            doc.bemerkung = text;
        }
        if (const JsonValue *list = required(root, string(), "faecher")) {
            if (list->type != Type::Array || list->items.empty()) {
                error("faecher", "eine nicht leere Liste von Fächern erwartet");
                ok = false;
            } else {
                for (size_t i = 0; i < list->items.size(); ++i) {
                    Subject s;
                    // The call stands to the left of `&& ok` on purpose: the other way round, the
                    // first faulty subject would short-circuit the rest, and their errors would
                    // never be reported. The same order is used for "facharbeit" and "bll" below.
                    ok = subject(list->items[i], element("faecher", i), s) && ok;
                    doc.subjects.push_back(std::move(s));
                }
            }
        } else {
            ok = false;
        }
        if (const JsonValue *fa = find(root, "facharbeit"); fa && fa->type != Type::Null) {
            Facharbeit value;
            ok = facharbeit(*fa, value) && ok;
            doc.facharbeit = value;
        }
        if (const JsonValue *b = find(root, "bll"); b && b->type != Type::Null) {
            Bll value;
            ok = bll(*b, value) && ok;
            doc.bll = value;
        }
        // Both conditions are needed: an unknown or repeated key adds an error without touching
        // `ok`.
        if (!ok || !errors.empty())
            return std::nullopt;
        return doc;
    }
};

// Whether the bytes are a data file of the 840-point rules: one record of
// 424 bytes whose twelve name slots (eleven courses of 35 bytes, then five
// examination bytes and the path) each begin with a length of at most 30.
bool isMss840Record(std::string_view bytes)
{
    // The path slot begins at 11 * 35 + 5 = 390, after the courses and the five examination bytes.
    // The size is compared before a byte is read, so the offsets 0, 35, … 350 and 390 all lie
    // inside the 424 bytes.
    constexpr std::size_t kRecordSize = 424, kNameMax = 30, kCourseBlock = 35, kPathSlot = 11 * kCourseBlock + 5;
    if (bytes.size() != kRecordSize)
        return false;
    const auto length = [&](std::size_t at) { return std::size_t(static_cast<unsigned char>(bytes[at])); };
    for (std::size_t block = 0; block < 11; ++block)
        if (length(block * kCourseBlock) > kNameMax)
            return false;
    return length(kPathSlot) <= kNameMax;
}

} // namespace

// Explains why bytes that failed to parse are no JSON text. An empty return means that they at
// least begin like JSON, and loadDocument() then shows the parser's own message.
std::string notAJsonText(std::string_view bytes)
{
    std::size_t i = bytes.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\n' || bytes[i] == '\r'))
        ++i;
    if (i >= bytes.size())
        return "Die Datei ist leer und damit keine Zensoria-Datei.";
    // Has to come before the two tests below, since the first byte of such a record is a length. A
    // length of 0 would look like UTF-16, and a length of 10 reads as a line feed, after which a
    // name beginning with "t" would pass for JSON.
    if (isMss840Record(bytes))
        return "Die Datei ist eine Datendatei der 840-Punkte-Regeln, kein Dokument der heutigen Regeln; sie öffnet "
               "sich im Programm Zensoria auf dem Desktop im Hauptfenster mit „Laden“.";
    // Besides the two byte order marks, a zero in either of the first two bytes gives UTF-16 away:
    // "{" is 7B 00 or 00 7B there, depending on the byte order.
    const std::string_view start = bytes.substr(0, 2);
    if (start == "\xFF\xFE" || start == "\xFE\xFF" || (start.size() == 2 && (start[0] == '\0' || start[1] == '\0')))
        return "Die Datei ist keine Zensoria-Datei: sie ist in UTF-16 oder einer anderen Kodierung geschrieben; ein "
               "Dokument von Zensoria ist ein JSON-Text in UTF-8.";
    // A JSON text, however broken: the JSON reader tells what is wrong.
    if (std::string_view("{[\"-0123456789tfn").find(bytes[i]) != std::string_view::npos)
        return std::string();
    return "Die Datei ist keine Zensoria-Datei: ein Dokument von Zensoria ist ein JSON-Text in UTF-8, der mit „{“ "
           "beginnt.";
}

// Parses, reads the tree into a Document, then validates it; each step runs only if the one before
// succeeded. A document that was read but breaks a rule stays in the result next to its errors, so
// the presence of `document` alone does not mean that it may be evaluated.
LoadResult loadDocument(std::string_view bytes)
{
    LoadResult result;
    // Checked before parsing, so the cost of a huge input stays bounded. Exactly kMaxFileSize
    // bytes are still accepted, one more is not, and `format` stays empty in that case.
    if (bytes.size() > kMaxFileSize) {
        result.errors.push_back(
            "Die Datei ist größer als 1 MiB (1.048.576 Bytes) und damit kein Datensatz dieses Programms.");
        return result;
    }
    std::string jsonError;
    const std::optional<JsonValue> root = base::parseJson(bytes, &jsonError);
    if (!root) {
        // A broken text that still names one of our formats gets the parser's message, because the
        // user meant it as a document. Only without such a claim is it asked whether the file is
        // of another sort altogether.
        result.format = detectFormat(bytes);
        const std::string notJson = result.format ? std::string() : notAJsonText(bytes);
        result.errors.push_back(notJson.empty() ? "Die Datei ist kein gültiges JSON: " + jsonError + "." : notJson);
        return result;
    }
    Reader reader;
    result.document = reader.document(*root, result.format);
    result.errors = std::move(reader.errors).done();
    // Nothing is lost by the assignment: document() returns a value only when its own error list
    // is empty.
    if (result.document)
        result.errors = validate(*result.document);
    return result;
}

namespace {

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Where the JSON text proper begins: after a byte order mark and white space.
std::size_t firstSignificant(std::string_view bytes)
{
    std::size_t i = bytes.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    while (i < bytes.size() && isJsonSpace(bytes[i]))
        ++i;
    return i;
}

// What a broken JSON text names as its format: the first `"format"` followed,
// across blanks, by a colon and one of our two formats.
std::optional<Rules> claimedFormat(std::string_view text)
{
    const auto isBlank = [](char c) { return isJsonSpace(c) || c == '\v' || c == '\f'; };
    constexpr std::string_view key = "\"format\"";
    constexpr std::string_view prefix = "\"zensoria-mss20";
    // An occurrence without a colon or without a known name does not end the search, as the word
    // may also stand as a value: in {"name": "format", "format": "zensoria-mss2027" the first hit
    // is followed by a comma, and the second gives Ab2027.
    for (std::size_t at = text.find(key); at != std::string_view::npos; at = text.find(key, at + 1)) {
        std::size_t i = at + key.size();
        while (i < text.size() && isBlank(text[i]))
            ++i;
        if (i >= text.size() || text[i] != ':')
            continue;
        ++i;
        while (i < text.size() && isBlank(text[i]))
            ++i;
        if (text.substr(i, prefix.size()) != prefix)
            continue;
        // Three characters are compared so that the closing quote is included:
        // "zensoria-mss2014-ergebnis" yields 14- and is not taken for a document. The prefix has
        // matched here, so the start of substr() cannot lie beyond the end.
        const std::string_view year = text.substr(i + prefix.size(), 3);
        if (year == "14\"")
            return Rules::Bis2026;
        if (year == "27\"")
            return Rules::Ab2027;
    }
    return std::nullopt;
}

} // namespace

FileStart fileStart(std::string_view start)
{
    const std::size_t i = firstSignificant(start);
    if (i >= start.size())
        return FileStart::Blank;
    return start[i] == '{' ? FileStart::JsonObject : FileStart::Other;
}

// Blank counts as possible, because a start that holds only white space does not yet show what
// follows it.
bool mayClaimFormat(std::string_view start)
{
    return fileStart(start) != FileStart::Other;
}

std::optional<Rules> detectFormat(std::string_view bytes)
{
    if (fileStart(bytes) != FileStart::JsonObject)
        return std::nullopt;
    // Too large to be read: what was read of it still says what it wants to
    // be, so that the loader can say it is too large; every entry reads the
    // same bytes (at most one more than a document may hold) and decides alike.
    const bool tooLarge = bytes.size() > kMaxFileSize;
    // Once the text parses, only the top-level "format" decides, and a missing or unknown one is
    // final; the search in the raw text is not tried. A text that is too large skips the parser
    // and goes straight to that search.
    if (const std::optional<JsonValue> root = tooLarge ? std::nullopt : base::parseJson(bytes, nullptr)) {
        const JsonValue *format = root->member("format");
        if (!format || format->type != JsonValue::Type::String)
            return std::nullopt;
        return rulesFromFormat(format->text);
    }
    // Broken JSON that still says what it wants to be.
    return claimedFormat(bytes);
}

namespace {

// Zero points and no result stay distinct in the file: 0 is written as a number, an empty value as
// null.
std::string pointsOrNull(const std::optional<int> &p)
{
    return p ? std::to_string(*p) : std::string("null");
}

} // namespace

// Writes each key in a fixed order, also the optional ones, with null or false where nothing is
// entered, so equal documents give equal text. The names must match the lists of allowed keys in
// Reader, which refuses any other.
std::string toJson(const Document &d)
{
    using base::jsonBool;
    using base::jsonString;
    std::string out;
    out += "{\n";
    // The rules are stored only through this name; on loading, rulesFromFormat() gets them back
    // from it. The version below must be the one that document() accepts.
    out += "  \"format\": " + jsonString(formatName(d.rules)) + ",\n";
    out += "  \"version\": 1,\n";
    out += "  \"name\": " + jsonString(d.name) + ",\n";
    out += "  \"bemerkung\": " + base::jsonStringOrNull(d.bemerkung) + ",\n";
    out += "  \"faecher\": [";
    for (std::size_t i = 0; i < d.subjects.size(); ++i) {
        const Subject &s = d.subjects[i];
        // The separator is written before each subject except the first, so no comma follows the
        // last one, which JSON would not allow.
        out += i == 0 ? "\n" : ",\n";
        out += "    {\n";
        out += "      \"name\": " + jsonString(s.name) + ",\n";
        out += "      \"art\": " + jsonString(kindKey(s.kind)) + ",\n";
        out += "      \"leistungsfach\": " + jsonBool(s.leistungsfach) + ",\n";
        out += "      \"freiwillig\": " + jsonBool(s.freiwillig) + ",\n";
        out += "      \"halbjahre\": [";
        for (int h = 0; h < kSemesterCount; ++h)
            out += (h == 0 ? "" : ", ") + pointsOrNull(s.semesters[size_t(h)]);
        out += "],\n";
        out += "      \"pruefung\": ";
        if (s.examination)
            out += "{\"schriftlich\": " + pointsOrNull(s.examination->written)
                + ", \"muendlich\": " + pointsOrNull(s.examination->oral) + "}\n";
        else
            out += "null\n";
        out += "    }";
    }
    // An empty list closes on the same line as "[]"; otherwise the bracket gets a line of its own
    // after the last subject.
    out += d.subjects.empty() ? "],\n" : "\n  ],\n";
    out += "  \"facharbeit\": ";
    if (d.facharbeit)
        out += "{\"fach\": " + jsonString(d.facharbeit->fach) + ", \"punkte\": " + std::to_string(d.facharbeit->punkte)
            + "},\n";
    else
        out += "null,\n";
    out += "  \"bll\": ";
    if (d.bll)
        out += "{\"fach\": " + jsonString(d.bll->fach) + ", \"punkte\": " + std::to_string(d.bll->punkte)
            + ", \"eingebracht\": " + jsonBool(d.bll->eingebracht) + "}\n";
    else
        out += "null\n";
    out += "}\n";
    return out;
}

} // namespace zensoria::abipro2010
