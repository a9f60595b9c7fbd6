// SPDX-License-Identifier: GPL-3.0-or-later
// The text block of zensoria-auswertung is written as UTF-8 bytes directly:
// characters of one, two, three and four bytes, escaped controls and bytes of
// a file name that are no UTF-8, and the columns of the course table, which
// line up by UTF-16 units.

#include "batch/FileEvaluation.h"
#include "cli/Report.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using namespace zensoria::cli;
using namespace zensoria::batch;

Q_DECLARE_METATYPE(zensoria::batch::FileEvaluation)

namespace {

FileEvaluation withCourses(const QString &file, const QStringList &names)
{
    FileEvaluation r;
    r.file = file;
    r.kombination = 7;
    r.leistungskurse = {140, true, std::nullopt, std::nullopt};
    r.pruefungen = {95, false, u"Durchgefallen"_s, u"wegen\tTab"_s};
    r.grundkurse = {200, true, std::nullopt, std::nullopt};
    r.grade = u"4,0"_s;
    for (qsizetype i = 0; i < names.size(); ++i) {
        CourseRow row;
        row.name = names.at(i);
        row.points = {u"1"_s, u"15"_s, u"0"_s, u"9"_s};
        row.broughtIn = {i % 2 == 0, false, true, false};
        r.courses.append(row);
    }
    return r;
}

} // namespace

class TestTextReport : public QObject {
    Q_OBJECT

private slots:
    void bytesOfEveryWidth_data()
    {
        QTest::addColumn<FileEvaluation>("evaluation");
        QTest::addColumn<QByteArray>("expected");

        const QByteArray parts = "Kombination 7\n"
                                 "  Leistungskursqualifikation: 140 von 210 - Bestanden!\n"
                                 "  Pr\xC3\xBC"
                                 "fungsqualifikation: 95 von 300 - Durchgefallen wegen\\tTab\n"
                                 "  Grundkursqualifikation: 200 von 330 - Bestanden!\n"
                                 "  Gesamt: 4,0\n"
                                 "  Grund- und Wahlkurse, eingebracht in [ ]:\n";
        QTest::newRow("one to four bytes")
            << withCourses(u"a\u00e4\u20ac\U0001F600.dat"_s, {u"Ab"_s, u"\u00c4rger"_s, u"\u20ac\U0001F600"_s})
            << QByteArray("a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80.dat: ") + parts
                + "           11/2 12/1 12/2  13\n"
                  "    Ab     [ 1]  15  [ 0]   9\n"
                  "    \xC3\x84rger    1   15  [ 0]   9\n"
                  "    \xE2\x82\xAC\xF0\x9F\x98\x80    [ 1]  15  [ 0]   9\n";
        // A file name's byte that is no UTF-8 and a control character are
        // shown escaped; a lone surrogate of a name too.
        QTest::newRow("escapes") << withCourses(
            QString(u"x"_s + QChar(0xDCFF) + u".dat"_s), {QString(u"N"_s + QChar(0xD800)), u"\x01"_s})
                                 << QByteArray("x\\xff.dat: ") + parts
                + "             11/2 12/1 12/2  13\n"
                  "    N\\ud800  [ 1]  15  [ 0]   9\n"
                  "    \\x01       1   15  [ 0]   9\n";
    }
    void bytesOfEveryWidth()
    {
        QFETCH(FileEvaluation, evaluation);
        QFETCH(QByteArray, expected);
        const QByteArray got = textReport(evaluation);
        QVERIFY2(got == expected, got.constData());
        // The same as converting the text as a whole.
        QCOMPARE(got, QString::fromUtf8(got).toUtf8());
    }
};

QTEST_GUILESS_MAIN(TestTextReport)
#include "tst_text_report.moc"
