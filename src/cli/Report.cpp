// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Report.h"

#include "base/RuleSet.h"
#include "batch/FileEvaluation.h"
#include "cli/JsonText.h"
#include "cli/VisibleText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::cli {

using namespace batch;

namespace {

// --- text ---
// Written straight as UTF-8 through a pointer into one byte array: a report
// per file of a whole year's files is on the hot path of the batch. Every
// text from a file comes through visibleText(), which leaves no lone
// surrogate, and each piece is whole, so converting piece by piece gives the
// bytes of converting the whole report at once.
class Utf8Writer {
public:
    Utf8Writer()
    {
        m_out.resize(1024);
        m_begin = m_out.data();
        m_at = m_begin;
        m_end = m_begin + m_out.size();
    }

    qsizetype size() const { return m_at - m_begin; }

    void put(char c)
    {
        room(1);
        *m_at++ = c;
    }
    template <size_t N> void put(const char (&ascii)[N]) { putBytes(ascii, N - 1); }
    void putBytes(const char *bytes, qsizetype count)
    {
        room(count);
        std::memcpy(m_at, bytes, size_t(count));
        m_at += count;
    }
    void blanks(qsizetype count)
    {
        if (count <= 0)
            return;
        room(count);
        std::memset(m_at, ' ', size_t(count));
        m_at += count;
    }
    void number(int value)
    {
        room(16);
        m_at = std::to_chars(m_at, m_at + 16, value).ptr;
    }
    // The characters of the plane of the Latin scripts by hand; from the
    // first surrogate on, the rest by Qt's own conversion.
    void text(QStringView text)
    {
        room(3 * text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            if (c < 0x80) {
                *m_at++ = char(c);
            } else if (c < 0x800) {
                *m_at++ = char(0xC0 | (c >> 6));
                *m_at++ = char(0x80 | (c & 0x3F));
            } else if (QChar::isSurrogate(c)) {
                const QByteArray rest = text.sliced(i).toUtf8();
                putBytes(rest.constData(), rest.size());
                return;
            } else {
                *m_at++ = char(0xE0 | (c >> 12));
                *m_at++ = char(0x80 | ((c >> 6) & 0x3F));
                *m_at++ = char(0x80 | (c & 0x3F));
            }
        }
    }
    // Ends the line begun at `start` without its trailing blanks.
    void endLine(qsizetype start)
    {
        while (size() > start && m_at[-1] == ' ')
            --m_at;
        put('\n');
    }

    QByteArray take()
    {
        m_out.truncate(size());
        return std::move(m_out);
    }

private:
    void room(qsizetype count)
    {
        if (m_end - m_at >= count)
            return;
        const qsizetype used = size();
        m_out.resize(std::max(2 * m_out.size(), used + count));
        m_begin = m_out.data();
        m_at = m_begin + used;
        m_end = m_begin + m_out.size();
    }

    QByteArray m_out;
    char *m_begin;
    char *m_at;
    char *m_end;
};

void appendPartLine(Utf8Writer &out, QStringView label, const PartResult &part, int maximum)
{
    out.put("  ");
    out.text(label);
    out.put(": ");
    out.number(part.points);
    out.put(" von ");
    out.number(maximum);
    out.put(" - ");
    if (part.reason) {
        out.text(visibleText(*part.reason));
        if (part.reason2) {
            out.put(' ');
            out.text(visibleText(*part.reason2));
        }
    } else {
        out.put("Bestanden!");
    }
    out.put('\n');
}

// A cell of the course table: brought-in points in brackets, the others plain,
// so the columns line up either way.
void appendCell(Utf8Writer &out, const QString &points, bool broughtIn)
{
    out.put(broughtIn ? '[' : ' ');
    out.blanks(2 - points.size());
    out.text(points);
    out.put(broughtIn ? ']' : ' ');
}

void appendCourseTable(Utf8Writer &out, const FileEvaluation &r)
{
    // Names as the terminal shows them: a control character in a stored
    // name is escaped, never let loose. The columns line up by characters
    // (UTF-16 units), as they always have.
    std::array<QString, 8> names;
    qsizetype width = 0;
    for (qsizetype i = 0; i < r.courses.size() && i < qsizetype(names.size()); ++i) {
        names[size_t(i)] = visibleText(r.courses.at(i).name);
        width = std::max(width, names[size_t(i)].size());
    }

    out.put("  Grund- und Wahlkurse, eingebracht in [ ]:\n");
    qsizetype start = out.size();
    out.put("    ");
    out.blanks(width);
    out.put("  11/2 12/1 12/2  13 ");
    out.endLine(start);
    for (qsizetype i = 0; i < r.courses.size() && i < qsizetype(names.size()); ++i) {
        const CourseRow &row = r.courses.at(i);
        const QString &name = names[size_t(i)];
        start = out.size();
        out.put("    ");
        out.text(name);
        out.blanks(width - name.size() + 1);
        for (int s = 0; s < 4; ++s) {
            out.put(' ');
            appendCell(out, row.points[s], row.broughtIn[s]);
        }
        out.endLine(start);
    }
}

// --- JSON ---

QByteArray quoted(const QString &text)
{
    QByteArray out;
    appendJsonString(out, text);
    return out;
}

QByteArray stringOrNull(const std::optional<QString> &text)
{
    return text ? quoted(*text) : QByteArrayLiteral("null");
}

QByteArray list(const QStringList &texts)
{
    QByteArray out;
    appendJsonStringArray(out, texts);
    return out;
}

QByteArray boolean(bool b)
{
    return b ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
}

// Builds an object with its keys in the order they are added.
class ObjectWriter {
public:
    ObjectWriter &add(const char *key, const QByteArray &json)
    {
        m_out += m_out.isEmpty() ? '{' : ',';
        m_out += '"';
        m_out += key;
        m_out += "\":";
        m_out += json;
        return *this;
    }
    QByteArray done() const { return m_out.isEmpty() ? QByteArrayLiteral("{}") : m_out + '}'; }

private:
    QByteArray m_out;
};

ObjectWriter partObject(const PartResult &part)
{
    ObjectWriter w;
    w.add("punkte", QByteArray::number(part.points))
        .add("bestanden", boolean(part.passed))
        .add("grund", stringOrNull(part.reason));
    return w;
}

} // namespace

QByteArray textReport(const FileEvaluation &r)
{
    Utf8Writer out;
    // Every text from a file or its name is shown escaped, so that none can
    // forge a line of the report or steer the terminal.
    out.text(visibleText(r.file));
    out.put(": ");
    if (r.error) {
        out.text(visibleText(*r.error));
        out.put('\n');
        return out.take();
    }

    // The file's name goes in as it is: a "%2" in it stays "%2".
    out.put("Kombination ");
    out.number(r.kombination);
    out.put('\n');
    // What loading had to say (a stored value the input rules rejected) is
    // worth seeing; the final message of the run is the Gesamt line.
    for (int i = 0; i < r.loadMessageCount; ++i) {
        out.put("  Hinweis: ");
        out.text(visibleText(r.messages.at(i)));
        out.put('\n');
    }
    if (r.stop) {
        out.put("  Abbruch: ");
        out.text(visibleText(*r.stop));
        out.put('\n');
        return out.take();
    }

    appendPartLine(out, u"Leistungskursqualifikation", r.leistungskurse, 210);
    appendPartLine(out, u"Prüfungsqualifikation", r.pruefungen, 300);
    appendPartLine(out, u"Grundkursqualifikation", r.grundkurse, 330);
    out.put("  Gesamt: ");
    if (r.total) {
        out.number(*r.total);
        out.put(" von 840 - Durchschnittsnote ");
    }
    out.text(visibleText(r.grade));
    out.put('\n');
    if (r.bll) {
        out.put("  BLL: ");
        out.text(visibleText(*r.bll));
        out.put('\n');
    }
    appendCourseTable(out, r);
    return out.take();
}

QByteArray jsonLine(const FileEvaluation &r)
{
    ObjectWriter w;
    w.add("datei", quoted(r.file));
    // A file that could not be read is of no rule set.
    const std::string_view key = base::ruleSetKey(base::RuleSet::Mss840);
    w.add(
        "regelwerk", r.unread ? QByteArrayLiteral("null") : '"' + QByteArray(key.data(), qsizetype(key.size())) + '"');
    if (r.error)
        return w.add("fehler", quoted(*r.error)).done() + '\n';

    w.add("kombination", QByteArray::number(r.kombination))
        .add("meldungen", list(r.messages))
        .add("abbruch", stringOrNull(r.stop));
    if (r.stop) {
        // No result: the four result keys are null; the grade label is what the sheet shows.
        for (const char *key : {"leistungskurse", "pruefungen", "grundkurse", "gesamtpunkte"})
            w.add(key, QByteArrayLiteral("null"));
        return w.add("note", quoted(r.grade)).done() + '\n';
    }

    w.add("leistungskurse", partObject(r.leistungskurse).done());
    w.add("pruefungen",
        partObject(r.pruefungen)
            .add("grund2", stringOrNull(r.pruefungen.reason2))
            .add("bll", stringOrNull(r.bll))
            .done());
    w.add("grundkurse", partObject(r.grundkurse).add("eingebracht", list(r.eingebracht)).done());
    w.add("gesamtpunkte", r.total ? QByteArray::number(*r.total) : QByteArrayLiteral("null"));
    w.add("note", quoted(r.grade));
    return w.done() + '\n';
}

} // namespace zensoria::cli
