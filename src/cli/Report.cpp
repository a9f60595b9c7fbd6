// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Report.h"

#include "cli/FileEvaluation.h"
#include "cli/JsonText.h"
#include "cli/VisibleText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::cli {

namespace {

// --- text ---
// Written straight as UTF-8 into one byte array: a report per file of a whole
// year's files is on the hot path of the batch. Every text from a file comes
// through visibleText(), which leaves no lone surrogate, and each piece is
// whole, so converting piece by piece gives the bytes of converting the whole
// report at once.

void appendUtf8(QByteArray &out, QStringView text)
{
    qsizetype ascii = 0;
    while (ascii < text.size() && text[ascii].unicode() < 0x80)
        ++ascii;
    const qsizetype at = out.size();
    out.resize(at + ascii);
    char *p = out.data() + at;
    for (qsizetype i = 0; i < ascii; ++i)
        p[i] = char(text[i].unicode());
    if (ascii < text.size())
        out.append(text.sliced(ascii).toUtf8());
}

void appendNumber(QByteArray &out, int number)
{
    char digits[16];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    out.append(digits, end - digits);
}

void appendPartLine(QByteArray &out, QStringView label, const PartResult &part, int maximum)
{
    out.append("  ");
    appendUtf8(out, label);
    out.append(": ");
    appendNumber(out, part.points);
    out.append(" von ");
    appendNumber(out, maximum);
    out.append(" - ");
    if (part.reason) {
        appendUtf8(out, visibleText(*part.reason));
        if (part.reason2) {
            out.append(' ');
            appendUtf8(out, visibleText(*part.reason2));
        }
    } else {
        out.append("Bestanden!");
    }
    out.append('\n');
}

void appendBlanks(QByteArray &out, qsizetype count)
{
    out.resize(out.size() + count, ' ');
}

// Ends the line begun at `start` without its trailing blanks.
void endLine(QByteArray &out, qsizetype start)
{
    qsizetype end = out.size();
    while (end > start && out.at(end - 1) == ' ')
        --end;
    out.truncate(end);
    out.append('\n');
}

// A cell of the course table: brought-in points in brackets, the others plain,
// so the columns line up either way.
void appendCell(QByteArray &out, const QString &points, bool broughtIn)
{
    out.append(broughtIn ? '[' : ' ');
    if (points.size() < 2)
        appendBlanks(out, 2 - points.size());
    appendUtf8(out, points);
    out.append(broughtIn ? ']' : ' ');
}

void appendCourseTable(QByteArray &out, const FileEvaluation &r)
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

    out.append("  Grund- und Wahlkurse, eingebracht in [ ]:\n");
    qsizetype start = out.size();
    out.append("    ");
    appendBlanks(out, width);
    out.append("  11/2 12/1 12/2  13 ");
    endLine(out, start);
    for (qsizetype i = 0; i < r.courses.size() && i < qsizetype(names.size()); ++i) {
        const CourseRow &row = r.courses.at(i);
        const QString &name = names[size_t(i)];
        start = out.size();
        out.append("    ");
        appendUtf8(out, name);
        appendBlanks(out, width - name.size() + 1);
        for (int s = 0; s < 4; ++s) {
            out.append(' ');
            appendCell(out, row.points[s], row.broughtIn[s]);
        }
        endLine(out, start);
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
    QByteArray out;
    out.reserve(1024);
    // Every text from a file or its name is shown escaped, so that none can
    // forge a line of the report or steer the terminal.
    appendUtf8(out, visibleText(r.file));
    out.append(": ");
    if (r.error) {
        appendUtf8(out, visibleText(*r.error));
        return out.append('\n');
    }

    // The file's name goes in as it is: a "%2" in it stays "%2".
    out.append("Kombination ");
    appendNumber(out, r.kombination);
    out.append('\n');
    // What loading had to say (a stored value the input rules rejected) is
    // worth seeing; the final message of the run is the Gesamt line.
    for (int i = 0; i < r.loadMessageCount; ++i) {
        out.append("  Hinweis: ");
        appendUtf8(out, visibleText(r.messages.at(i)));
        out.append('\n');
    }
    if (r.stop) {
        out.append("  Abbruch: ");
        appendUtf8(out, visibleText(*r.stop));
        return out.append('\n');
    }

    appendPartLine(out, u"Leistungskursqualifikation", r.leistungskurse, 210);
    appendPartLine(out, u"Prüfungsqualifikation", r.pruefungen, 300);
    appendPartLine(out, u"Grundkursqualifikation", r.grundkurse, 330);
    out.append("  Gesamt: ");
    if (r.total) {
        appendNumber(out, *r.total);
        out.append(" von 840 - Durchschnittsnote ");
    }
    appendUtf8(out, visibleText(r.grade));
    out.append('\n');
    if (r.bll) {
        out.append("  BLL: ");
        appendUtf8(out, visibleText(*r.bll));
        out.append('\n');
    }
    appendCourseTable(out, r);
    return out;
}

QByteArray jsonLine(const FileEvaluation &r)
{
    ObjectWriter w;
    w.add("datei", quoted(r.file));
    w.add("regelwerk", QByteArrayLiteral("\"mss840\""));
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
