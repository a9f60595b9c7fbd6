// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Report.h"

#include "cli/FileEvaluation.h"
#include "cli/VisibleText.h"
#include "storage/FileAccess.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::cli {

namespace {

// --- text ---

QString partLine(const QString &label, const PartResult &part, int maximum)
{
    QString verdict = u"Bestanden!"_s;
    if (part.reason) {
        verdict = visibleText(*part.reason);
        if (part.reason2)
            verdict += u' ' + visibleText(*part.reason2);
    }
    return u"  %1: %2 von %3 - %4\n"_s.arg(label).arg(part.points).arg(maximum).arg(verdict);
}

// A cell of the course table: brought-in points in brackets, the others plain,
// so the columns line up either way.
QString cell(const QString &points, bool broughtIn)
{
    const QString p = points.rightJustified(2);
    return broughtIn ? u'[' + p + u']' : u' ' + p + u' ';
}

QString trimmedRight(QString line)
{
    while (line.endsWith(u' '))
        line.chop(1);
    return line;
}

QString courseTable(const FileEvaluation &r)
{
    // Names as the terminal shows them: a control character in a stored
    // name is escaped, never let loose.
    QStringList names;
    qsizetype width = 0;
    for (const CourseRow &row : r.courses) {
        names.append(visibleText(row.name));
        width = std::max(width, names.last().size());
    }

    QString out = u"  Grund- und Wahlkurse, eingebracht in [ ]:\n"_s;
    out += trimmedRight(u"    "_s + QString(width, u' ') + u"  11/2 12/1 12/2  13 "_s) + u'\n';
    for (qsizetype i = 0; i < r.courses.size(); ++i) {
        const CourseRow &row = r.courses.at(i);
        QString line = u"    "_s + names.at(i).leftJustified(width) + u" "_s;
        for (int s = 0; s < 4; ++s)
            line += u' ' + cell(row.points[s], row.broughtIn[s]);
        out += trimmedRight(line) + u'\n';
    }
    return out;
}

// --- JSON ---

// A JSON string literal, escaped by Qt's own writer. A file name's byte that
// is no UTF-8 shows as U+FFFD, since JSON text is UTF-8 throughout.
QByteArray quoted(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{pathForDisplay(text)}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray stringOrNull(const std::optional<QString> &text)
{
    return text ? quoted(*text) : QByteArrayLiteral("null");
}

QByteArray list(const QStringList &texts)
{
    return QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact);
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
    // Every text from a file or its name is shown escaped, so that none can
    // forge a line of the report or steer the terminal.
    const QString file = visibleText(r.file);
    if (r.error)
        return u"%1: %2\n"_s.arg(file, visibleText(*r.error));

    // One pass: a "%2" in the file's name must stay as it is.
    QString out = u"%1: Kombination %2\n"_s.arg(file, QString::number(r.kombination));
    // What loading had to say (a stored value the input rules rejected) is
    // worth seeing; the final message of the run is the Gesamt line.
    for (int i = 0; i < r.loadMessageCount; ++i)
        out += u"  Hinweis: %1\n"_s.arg(visibleText(r.messages.at(i)));
    if (r.stop)
        return out + u"  Abbruch: %1\n"_s.arg(visibleText(*r.stop));

    out += partLine(u"Leistungskursqualifikation"_s, r.leistungskurse, 210);
    out += partLine(u"Prüfungsqualifikation"_s, r.pruefungen, 300);
    out += partLine(u"Grundkursqualifikation"_s, r.grundkurse, 330);
    if (r.total)
        out += u"  Gesamt: %1 von 840 - Durchschnittsnote %2\n"_s.arg(*r.total).arg(visibleText(r.grade));
    else
        out += u"  Gesamt: %1\n"_s.arg(visibleText(r.grade));
    if (r.bll)
        out += u"  BLL: %1\n"_s.arg(visibleText(*r.bll));
    return out + courseTable(r);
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
