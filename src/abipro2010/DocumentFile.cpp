// SPDX-License-Identifier: GPL-3.0-or-later
#include "abipro2010/DocumentFile.h"

#include "abipro2010/JsonReader.h"
#include "abipro2010/JsonWriter.h"
#include "abipro2010/Validation.h"
#include "storage/FileAccess.h"

#include <QRegularExpression>
#include <initializer_list>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::abipro2010 {

namespace {

using Type = JsonValue::Type;

// Reads the JSON tree into a Document, collecting every error with its place.
class Reader {
public:
    QStringList errors;

    static QString member(const QString &path, const QString &key) { return path.isEmpty() ? key : path + u'.' + key; }
    static QString element(const QString &path, qsizetype index) { return u"%1[%2]"_s.arg(path).arg(index); }

    // A file of thousands of wrong entries gets the first hundred errors and a count of the rest.
    static constexpr qsizetype kMaxErrors = 100;
    qsizetype suppressed = 0;

    void error(const QString &path, const QString &text)
    {
        if (errors.size() < kMaxErrors)
            errors.append(path + u": "_s + text);
        else
            ++suppressed;
    }

    // The members of an object, checked against the allowed keys: unknown
    // and repeated keys are errors. Null when `v` is not an object.
    bool checkObject(const JsonValue &v, const QString &path, std::initializer_list<const char16_t *> allowed)
    {
        if (v.type != Type::Object) {
            error(path, u"ein Objekt { … } erwartet"_s);
            return false;
        }
        for (qsizetype i = 0; i < v.keys.size(); ++i) {
            const QString &key = v.keys.at(i);
            bool known = false;
            for (const char16_t *a : allowed)
                known = known || key == QStringView(a);
            if (!known)
                error(member(path, key), u"unbekannter Schlüssel"_s);
            else if (v.keys.indexOf(key) != i)
                error(member(path, key), u"der Schlüssel steht mehrfach da"_s);
        }
        return true;
    }

    static const JsonValue *find(const JsonValue &object, const char16_t *key)
    {
        const qsizetype i = object.keys.indexOf(QString::fromUtf16(key));
        return i < 0 ? nullptr : &object.items[size_t(i)];
    }

    const JsonValue *required(const JsonValue &object, const QString &path, const char16_t *key)
    {
        const JsonValue *v = find(object, key);
        if (!v)
            error(member(path, QString::fromUtf16(key)), u"fehlt"_s);
        return v;
    }

    std::optional<QString> text(const JsonValue &v, const QString &path, bool nonEmpty)
    {
        if (v.type != Type::String) {
            error(path, u"ein Text in Anführungszeichen erwartet"_s);
            return std::nullopt;
        }
        if (nonEmpty && v.text.trimmed().isEmpty()) {
            error(path, u"darf nicht leer sein"_s);
            return std::nullopt;
        }
        return v.text;
    }

    std::optional<bool> boolean(const JsonValue &v, const QString &path)
    {
        if (v.type != Type::Bool) {
            error(path, u"true oder false erwartet"_s);
            return std::nullopt;
        }
        return v.boolean;
    }

    // Points: an integer literal 0..15 (not true, "12" or 12.0).
    std::optional<int> points(const JsonValue &v, const QString &path)
    {
        if (v.type != Type::Number || !v.integer) {
            error(path, u"eine ganze Zahl von 0 bis 15 erwartet"_s);
            return std::nullopt;
        }
        if (!v.inIntRange || v.intValue < 0 || v.intValue > 15) {
            error(path, u"%1 liegt nicht zwischen 0 und 15"_s.arg(v.text));
            return std::nullopt;
        }
        return int(v.intValue);
    }

    std::optional<int> pointsOrNull(const JsonValue &v, const QString &path, bool &ok)
    {
        if (v.type == Type::Null)
            return std::nullopt;
        const std::optional<int> p = points(v, path);
        ok = ok && p.has_value();
        return p;
    }

    bool subject(const JsonValue &v, const QString &path, Subject &s)
    {
        if (!checkObject(v, path, {u"name", u"art", u"leistungsfach", u"freiwillig", u"halbjahre", u"pruefung"}))
            return false;
        bool ok = true;
        if (const JsonValue *n = required(v, path, u"name")) {
            const auto name = text(*n, member(path, u"name"_s), true);
            ok = ok && name;
            s.name = name.value_or(QString());
        } else {
            ok = false;
        }
        if (const JsonValue *a = required(v, path, u"art")) {
            const QString p = member(path, u"art"_s);
            if (const auto key = text(*a, p, false)) {
                if (const auto kind = kindFromKey(*key)) {
                    s.kind = *kind;
                } else {
                    error(p,
                        u"„%1“ ist keine bekannte Art (deutsch, mathematik, fremdsprache, fremdsprache_neu, "
                        "naturwissenschaft, gesellschaftswissenschaft, religion_ethik, kunst, sport, "
                        "informatik, sonstiges)"_s.arg(*key));
                    ok = false;
                }
            } else {
                ok = false;
            }
        } else {
            ok = false;
        }
        for (const auto &[key, target] :
            {std::pair{u"leistungsfach", &s.leistungsfach}, std::pair{u"freiwillig", &s.freiwillig}}) {
            if (const JsonValue *b = find(v, key)) {
                const auto value = boolean(*b, member(path, QString::fromUtf16(key)));
                ok = ok && value;
                *target = value.value_or(false);
            }
        }
        if (const JsonValue *h = required(v, path, u"halbjahre")) {
            const QString p = member(path, u"halbjahre"_s);
            if (h->type != Type::Array || h->items.size() != size_t(kSemesterCount)) {
                error(p, u"eine Liste mit genau 4 Einträgen (11/2, 12/1, 12/2, 13) erwartet"_s);
                ok = false;
            } else {
                for (int i = 0; i < kSemesterCount; ++i)
                    s.semesters[size_t(i)] = pointsOrNull(h->items[size_t(i)], element(p, i), ok);
            }
        } else {
            ok = false;
        }
        if (const JsonValue *e = find(v, u"pruefung"); e && e->type != Type::Null) {
            const QString p = member(path, u"pruefung"_s);
            if (checkObject(*e, p, {u"schriftlich", u"muendlich"})) {
                Examination exam;
                if (const JsonValue *w = find(*e, u"schriftlich"))
                    exam.written = pointsOrNull(*w, member(p, u"schriftlich"_s), ok);
                if (const JsonValue *o = find(*e, u"muendlich"))
                    exam.oral = pointsOrNull(*o, member(p, u"muendlich"_s), ok);
                if (!exam.written && !exam.oral && ok) {
                    error(p, u"mindestens ein Ergebnis (schriftlich oder muendlich) erwartet, sonst null"_s);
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
    bool subjectAndPoints(const JsonValue &v, const QString &path, QString &fach, int &punkte)
    {
        bool ok = true;
        if (const JsonValue *n = required(v, path, u"fach")) {
            const auto name = text(*n, member(path, u"fach"_s), true);
            ok = ok && name;
            fach = name.value_or(QString());
        } else {
            ok = false;
        }
        if (const JsonValue *p = required(v, path, u"punkte")) {
            const auto value = points(*p, member(path, u"punkte"_s));
            ok = ok && value;
            punkte = value.value_or(0);
        } else {
            ok = false;
        }
        return ok;
    }

    bool facharbeit(const JsonValue &v, Facharbeit &f)
    {
        const QString path = u"facharbeit"_s;
        if (!checkObject(v, path, {u"fach", u"punkte"}))
            return false;
        return subjectAndPoints(v, path, f.fach, f.punkte);
    }

    bool bll(const JsonValue &v, Bll &b)
    {
        const QString path = u"bll"_s;
        if (!checkObject(v, path, {u"fach", u"punkte", u"eingebracht"}))
            return false;
        bool ok = subjectAndPoints(v, path, b.fach, b.punkte);
        if (const JsonValue *e = find(v, u"eingebracht")) {
            const auto value = boolean(*e, member(path, u"eingebracht"_s));
            ok = ok && value;
            b.eingebracht = value.value_or(true);
        }
        return ok;
    }

    std::optional<Document> document(const JsonValue &root, std::optional<Rules> &format)
    {
        if (root.type != Type::Object) {
            errors.append(u"Die Datei enthält kein JSON-Objekt { … }."_s);
            return std::nullopt;
        }
        // The format decides what the rest means: without a known one, stop.
        const JsonValue *f = find(root, u"format");
        if (!f) {
            error(u"format"_s, u"fehlt"_s);
            return std::nullopt;
        }
        if (f->type == Type::String)
            format = rulesFromFormat(f->text);
        if (!format) {
            error(u"format"_s,
                u"%1 ist kein Format dieses Programms (erwartet „zensoria-mss2014“ oder „zensoria-mss2027“)"_s.arg(
                    f->type == Type::String ? u"„%1“"_s.arg(f->text) : u"der Wert"_s));
            return std::nullopt;
        }
        const JsonValue *version = find(root, u"version");
        if (!version) {
            error(u"version"_s, u"fehlt"_s);
            return std::nullopt;
        }
        if (version->type != Type::Number || !version->integer || !version->inIntRange || version->intValue != 1) {
            error(u"version"_s,
                u"%1 wird nicht unterstützt (nur Version 1)"_s.arg(
                    version->type == Type::Number ? version->text : u"der Wert"_s));
            return std::nullopt;
        }

        Document doc;
        doc.rules = *format;
        bool ok = checkObject(
            root, QString(), {u"format", u"version", u"name", u"bemerkung", u"faecher", u"facharbeit", u"bll"});
        if (const JsonValue *n = required(root, QString(), u"name")) {
            const auto name = text(*n, u"name"_s, true);
            ok = ok && name;
            doc.name = name.value_or(QString());
        } else {
            ok = false;
        }
        if (const JsonValue *b = find(root, u"bemerkung"); b && b->type != Type::Null) {
            const auto text = this->text(*b, u"bemerkung"_s, false);
            ok = ok && text;
            doc.bemerkung = text;
        }
        if (const JsonValue *list = required(root, QString(), u"faecher")) {
            if (list->type != Type::Array || list->items.empty()) {
                error(u"faecher"_s, u"eine nicht leere Liste von Fächern erwartet"_s);
                ok = false;
            } else {
                for (size_t i = 0; i < list->items.size(); ++i) {
                    Subject s;
                    ok = subject(list->items[i], element(u"faecher"_s, qsizetype(i)), s) && ok;
                    doc.subjects.append(s);
                }
            }
        } else {
            ok = false;
        }
        if (const JsonValue *fa = find(root, u"facharbeit"); fa && fa->type != Type::Null) {
            Facharbeit value;
            ok = facharbeit(*fa, value) && ok;
            doc.facharbeit = value;
        }
        if (const JsonValue *b = find(root, u"bll"); b && b->type != Type::Null) {
            Bll value;
            ok = bll(*b, value) && ok;
            doc.bll = value;
        }
        if (!ok || !errors.isEmpty())
            return std::nullopt;
        return doc;
    }
};

// --- writing ---

QByteArray pointsOrNull(const std::optional<int> &p)
{
    return p ? QByteArray::number(*p) : QByteArrayLiteral("null");
}

QByteArray boolean(bool b)
{
    return b ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
}

} // namespace

LoadResult loadDocument(QByteArrayView bytes)
{
    LoadResult result;
    if (bytes.size() > kMaxFileSize) {
        result.errors.append(u"Die Datei ist größer als 1 MB und damit kein Datensatz dieses Programms."_s);
        return result;
    }
    QString jsonError;
    const std::optional<JsonValue> root = parseJson(bytes, &jsonError);
    if (!root) {
        result.format = detectFormat(bytes);
        result.errors.append(u"Die Datei ist kein gültiges JSON: %1."_s.arg(jsonError));
        return result;
    }
    Reader reader;
    result.document = reader.document(*root, result.format);
    result.errors = reader.errors;
    if (reader.suppressed > 0)
        result.errors.append(u"… und %1 weitere Fehler"_s.arg(reader.suppressed));
    if (result.document)
        result.errors = validate(*result.document);
    return result;
}

LoadResult loadDocumentFile(const QString &path)
{
    LoadResult result;
    ExistingFile file(path);
    if (!file.open()) {
        result.errors.append(u"Die Datei „%1“ konnte nicht geöffnet werden."_s.arg(path));
        return result;
    }
    // One byte more than allowed shows that the file is too large.
    const std::optional<QByteArray> data = file.read(kMaxFileSize + 1);
    if (!file.close() || !data) {
        result.errors.append(u"Die Datei „%1“ konnte nicht gelesen werden."_s.arg(path));
        return result;
    }
    return loadDocument(*data);
}

namespace {

// Where the JSON text proper begins: after a byte order mark and white space.
qsizetype firstSignificant(QByteArrayView bytes)
{
    qsizetype i = 0;
    if (bytes.size() >= 3 && uchar(bytes[0]) == 0xEF && uchar(bytes[1]) == 0xBB && uchar(bytes[2]) == 0xBF)
        i = 3;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\n' || bytes[i] == '\r'))
        ++i;
    return i;
}

} // namespace

bool mayClaimFormat(QByteArrayView start)
{
    const qsizetype i = firstSignificant(start);
    return i >= start.size() || start[i] == '{';
}

std::optional<Rules> detectFormat(QByteArrayView bytes)
{
    const qsizetype i = firstSignificant(bytes);
    if (i >= bytes.size() || bytes[i] != '{')
        return std::nullopt;
    // Too large to be read: its beginning still says what it wants to be, so
    // that the loader can say it is too large.
    const bool tooLarge = bytes.size() > kMaxFileSize;
    if (const std::optional<JsonValue> root = tooLarge ? std::nullopt : parseJson(bytes, nullptr)) {
        const qsizetype k = root->keys.indexOf(u"format"_s);
        if (k < 0 || root->items[size_t(k)].type != JsonValue::Type::String)
            return std::nullopt;
        return rulesFromFormat(root->items[size_t(k)].text);
    }
    // Broken JSON that still says what it wants to be.
    static const QRegularExpression pattern(u"\"format\"\\s*:\\s*\"(zensoria-mss20(?:14|27))\""_s);
    const QRegularExpressionMatch m = pattern.match(QString::fromUtf8(tooLarge ? bytes.first(64 * 1024) : bytes));
    return m.hasMatch() ? rulesFromFormat(m.capturedView(1)) : std::nullopt;
}

QByteArray toJson(const Document &d)
{
    QByteArray out;
    out += "{\n";
    out += "  \"format\": " + jsonString(formatName(d.rules)) + ",\n";
    out += "  \"version\": 1,\n";
    out += "  \"name\": " + jsonString(d.name) + ",\n";
    out += "  \"bemerkung\": " + (d.bemerkung ? jsonString(*d.bemerkung) : QByteArrayLiteral("null")) + ",\n";
    out += "  \"faecher\": [";
    for (qsizetype i = 0; i < d.subjects.size(); ++i) {
        const Subject &s = d.subjects.at(i);
        out += i == 0 ? "\n" : ",\n";
        out += "    {\n";
        out += "      \"name\": " + jsonString(s.name) + ",\n";
        out += "      \"art\": " + jsonString(kindKey(s.kind)) + ",\n";
        out += "      \"leistungsfach\": " + boolean(s.leistungsfach) + ",\n";
        out += "      \"freiwillig\": " + boolean(s.freiwillig) + ",\n";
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
    out += d.subjects.isEmpty() ? "],\n" : "\n  ],\n";
    out += "  \"facharbeit\": ";
    if (d.facharbeit)
        out += "{\"fach\": " + jsonString(d.facharbeit->fach)
            + ", \"punkte\": " + QByteArray::number(d.facharbeit->punkte) + "},\n";
    else
        out += "null,\n";
    out += "  \"bll\": ";
    if (d.bll)
        out += "{\"fach\": " + jsonString(d.bll->fach) + ", \"punkte\": " + QByteArray::number(d.bll->punkte)
            + ", \"eingebracht\": " + boolean(d.bll->eingebracht) + "}\n";
    else
        out += "null\n";
    out += "}\n";
    return out;
}

void saveDocument(const Document &document, const QString &path)
{
    writeNewFile(path, toJson(document), u"Die Datei"_s);
}

} // namespace zensoria::abipro2010
