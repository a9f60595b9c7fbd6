// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Report.h"

#include "cli/FileEvaluation.h"
#include "cli/JsonText.h"
#include "cli/VisibleText.h"

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::cli {

namespace {

// --- text ---
// Built by appending into one string: a report per file of a whole year's
// files is on the hot path of the batch.

void appendNumber(QString &out, int number)
{
    out.append(QString::number(number));
}

void appendPartLine(QString &out, QStringView label, const PartResult &part, int maximum)
{
    out.append(u"  ").append(label).append(u": ");
    appendNumber(out, part.points);
    out.append(u" von ");
    appendNumber(out, maximum);
    out.append(u" - ");
    if (part.reason) {
        out.append(visibleText(*part.reason));
        if (part.reason2)
            out.append(u' ').append(visibleText(*part.reason2));
    } else {
        out.append(u"Bestanden!");
    }
    out.append(u'\n');
}

void appendBlanks(QString &out, qsizetype count)
{
    out.resize(out.size() + count, u' ');
}

// Ends the line begun at `start` without its trailing blanks.
void endLine(QString &out, qsizetype start)
{
    qsizetype end = out.size();
    while (end > start && out.at(end - 1) == u' ')
        --end;
    out.truncate(end);
    out.append(u'\n');
}

// A cell of the course table: brought-in points in brackets, the others plain,
// so the columns line up either way.
void appendCell(QString &out, const QString &points, bool broughtIn)
{
    out.append(broughtIn ? u'[' : u' ');
    if (points.size() < 2)
        appendBlanks(out, 2 - points.size());
    out.append(points);
    out.append(broughtIn ? u']' : u' ');
}

void appendCourseTable(QString &out, const FileEvaluation &r)
{
    // Names as the terminal shows them: a control character in a stored
    // name is escaped, never let loose.
    std::array<QString, 8> names;
    qsizetype width = 0;
    for (qsizetype i = 0; i < r.courses.size() && i < qsizetype(names.size()); ++i) {
        names[size_t(i)] = visibleText(r.courses.at(i).name);
        width = std::max(width, names[size_t(i)].size());
    }

    out.append(u"  Grund- und Wahlkurse, eingebracht in [ ]:\n");
    qsizetype start = out.size();
    out.append(u"    ");
    appendBlanks(out, width);
    out.append(u"  11/2 12/1 12/2  13 ");
    endLine(out, start);
    for (qsizetype i = 0; i < r.courses.size() && i < qsizetype(names.size()); ++i) {
        const CourseRow &row = r.courses.at(i);
        const QString &name = names[size_t(i)];
        start = out.size();
        out.append(u"    ").append(name);
        appendBlanks(out, width - name.size() + 1);
        for (int s = 0; s < 4; ++s) {
            out.append(u' ');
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

QString textReport(const FileEvaluation &r)
{
    QString out;
    out.reserve(1024);
    // Every text from a file or its name is shown escaped, so that none can
    // forge a line of the report or steer the terminal.
    out.append(visibleText(r.file)).append(u": ");
    if (r.error)
        return out.append(visibleText(*r.error)).append(u'\n');

    // The file's name goes in as it is: a "%2" in it stays "%2".
    out.append(u"Kombination ");
    appendNumber(out, r.kombination);
    out.append(u'\n');
    // What loading had to say (a stored value the input rules rejected) is
    // worth seeing; the final message of the run is the Gesamt line.
    for (int i = 0; i < r.loadMessageCount; ++i)
        out.append(u"  Hinweis: ").append(visibleText(r.messages.at(i))).append(u'\n');
    if (r.stop)
        return out.append(u"  Abbruch: ").append(visibleText(*r.stop)).append(u'\n');

    appendPartLine(out, u"Leistungskursqualifikation", r.leistungskurse, 210);
    appendPartLine(out, u"Prüfungsqualifikation", r.pruefungen, 300);
    appendPartLine(out, u"Grundkursqualifikation", r.grundkurse, 330);
    out.append(u"  Gesamt: ");
    if (r.total) {
        appendNumber(out, *r.total);
        out.append(u" von 840 - Durchschnittsnote ");
    }
    out.append(visibleText(r.grade)).append(u'\n');
    if (r.bll)
        out.append(u"  BLL: ").append(visibleText(*r.bll)).append(u'\n');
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
