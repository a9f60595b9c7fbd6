// SPDX-License-Identifier: GPL-3.0-or-later
// zensoria-auswertung under the smallest inputs that once made its output
// grow far beyond them, or let something through: each output kind stays
// within 16 times its input plus a constant, the course table within a
// bounded width (a long or escaped name shortened there to 40 characters and
// "…", in full where it stands alone), unknown keys and the window's labels
// cut as quoted names are, the CSV guard sees past invisible characters, and
// a file that cannot be read is of no rule set.

#include "batch/DocumentViews.h"
#include "classlist/ClassList.h"

#include "ProgramRun.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace zensoria;
using namespace zensoria::testing;

namespace {

// No output kind more than this many times its input, plus kSlack bytes.
constexpr qsizetype kRatio = 16;
constexpr qsizetype kSlack = 32 * 1024;

QJsonObject example()
{
    QFile f(QString::fromUtf8(ZENSORIA_EXAMPLES) + u"/mss2014-beispiel.json"_s);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

QByteArray bytes(const QJsonObject &document)
{
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

// The example with 64 subjects, the eighth ("Chemie", in no other entry)
// renamed.
QByteArray sixtyFourSubjects(const QString &eighthName)
{
    QJsonObject d = example();
    QJsonArray subjects = d.value(u"faecher"_s).toArray();
    QJsonObject eighth = subjects.at(7).toObject();
    eighth.insert(u"name"_s, eighthName);
    subjects.replace(7, eighth);
    for (int i = 0; subjects.size() < 64; ++i)
        subjects.append(QJsonObject{{u"name"_s, u"X%1"_s.arg(i)}, {u"art"_s, u"kunst"_s},
            {u"halbjahre"_s, QJsonArray{QJsonValue(), QJsonValue(), QJsonValue(), QJsonValue()}},
            {u"pruefung"_s, QJsonValue()}});
    d.insert(u"faecher"_s, subjects);
    return bytes(d);
}

// The example with an unknown key in the object at `where`.
QByteArray unknownKey(const QString &where, const QString &key)
{
    QJsonObject d = example();
    if (where.isEmpty()) {
        d.insert(key, 1);
        return bytes(d);
    }
    QJsonArray subjects = d.value(u"faecher"_s).toArray();
    QJsonObject first = subjects.at(0).toObject();
    if (where == u"faecher") {
        first.insert(key, 1);
    } else if (where == u"pruefung") {
        QJsonObject exam = first.value(u"pruefung"_s).toObject();
        exam.insert(key, 1);
        first.insert(u"pruefung"_s, exam);
    } else {
        QJsonObject other = d.value(where).toObject();
        other.insert(key, 1);
        d.insert(where, other);
    }
    subjects.replace(0, first);
    d.insert(u"faecher"_s, subjects);
    return bytes(d);
}

QByteArray withName(const QString &name)
{
    QJsonObject d = example();
    d.insert(u"name"_s, name);
    return bytes(d);
}

qsizetype longestLine(const QByteArray &text)
{
    qsizetype longest = 0;
    for (const QByteArray &line : text.split('\n'))
        longest = std::max(longest, QString::fromUtf8(line).size());
    return longest;
}

} // namespace

class TestHostileInputs : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }
    bool write(const QString &name, const QByteArray &data) const
    {
        QFile f(path(name));
        return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Each output kind of a hostile document in proportion to it, with the
    // text that shows the bound.
    void outputInProportion_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("shown");

        const QByteArray del = sixtyFourSubjects(u"Ma"_s + QString(1000, QChar(0x7f)));
        const QByteArray cut = "    Ma" + QByteArray("\\x7f").repeated(9) + "…";
        // The table: the name shortened, escapes never cut, the row as wide as any.
        QTest::newRow("DEL name among 64 subjects: text") << del << QStringList() << cut + "    9  [12]   -    -";
        QTest::newRow("DEL name among 64 subjects: JSON")
            << del << QStringList{u"--json"_s} << QByteArray("\"Ma\x7f\x7f");
        QTest::newRow("DEL name among 64 subjects: planner")
            << del << QStringList{u"--ziel"_s, u"2,5"_s, u"--offen"_s, u"13"_s} << QByteArray("erreicht");
        QTest::newRow("DEL name among 64 subjects: extra oral")
            << del << QStringList{u"--zusatzpruefung"_s} << QByteArray("Zusätzliche mündliche Prüfung");
        QTest::newRow("DEL name among 64 subjects: CSV")
            << del << QStringList{u"--csv"_s} << QByteArray("Jonas Bleise");
        QTest::newRow("letters among 64 subjects") << sixtyFourSubjects(u"Ma"_s + QString(1000, u'a')) << QStringList()
                                                   << "    Ma" + QByteArray(38, 'a') + "…    9  [12]";
        QTest::newRow("zero-width spaces among 64 subjects")
            << sixtyFourSubjects(u"Ma"_s + QString(1000, QChar(0x200b))) << QStringList()
            << "    Ma" + QByteArray("\\u200b").repeated(6) + "…";
        // An unknown key is cut as a quoted name, wherever it stands.
        const QString key(3000, u'k');
        const QByteArray shortKey = QByteArray(40, 'k') + "…: unbekannter Schlüssel";
        QTest::newRow("unknown key at the top") << unknownKey({}, key) << QStringList() << "    " + shortKey;
        QTest::newRow("unknown key of a subject")
            << unknownKey(u"faecher"_s, key) << QStringList{u"--json"_s} << "faecher[0]." + shortKey;
        QTest::newRow("unknown key of an examination")
            << unknownKey(u"pruefung"_s, key) << QStringList() << "faecher[0].pruefung." + shortKey;
        QTest::newRow("unknown key of the Facharbeit")
            << unknownKey(u"facharbeit"_s, key) << QStringList() << "facharbeit." + shortKey;
    }
    void outputInProportion()
    {
        QFETCH(QByteArray, document);
        QFETCH(QStringList, options);
        QFETCH(QByteArray, shown);
        QVERIFY(write(u"d.json"_s, document));
        const ProgramRun r = runAuswertung(options + QStringList{u"d.json"_s}, m_dir.path());
        QVERIFY(r.exitCode == 0 || r.exitCode == 1);
        const qsizetype bound = kRatio * document.size() + kSlack;
        QVERIFY2(r.out.size() + r.err.size() <= bound,
            qPrintable(u"%1 Bytes aus %2"_s.arg(r.out.size() + r.err.size()).arg(document.size())));
        QVERIFY2(r.out.contains(shown), r.out.left(2000).constData());
        // No line of the text is wider than its table with a shortened name.
        if (!options.contains(u"--json"_s) && !options.contains(u"--csv"_s))
            QVERIFY2(longestLine(r.out) <= 160, qPrintable(QString::number(longestLine(r.out))));
    }

    // The HTML report (which --html writes beside the same text) of the same
    // document stays in proportion too.
    void reportInProportion()
    {
        const QByteArray document = sixtyFourSubjects(u"Ma&"_s + QString(1000, u'&'));
        QVERIFY(write(u"d.json"_s, document));
        const ProgramRun r = runAuswertung({u"--html"_s, u"r.html"_s, u"d.json"_s}, m_dir.path());
        QCOMPARE(r.exitCode, 0);
        const QByteArray html = fileBytes(path(u"r.html"_s));
        QVERIFY(html.contains("Ma&amp;&amp;"));
        QVERIFY2(html.size() <= kRatio * document.size() + kSlack, QByteArray::number(html.size()).constData());
        QVERIFY(r.out.size() <= kRatio * document.size() + kSlack);
    }

    // The window's texts of a subject (explain() of the page) name it as a
    // message quotes it, also when two subjects share the long name.
    void explanationLabelsAreCut()
    {
        QJsonObject d = example();
        QJsonArray subjects = d.value(u"faecher"_s).toArray();
        const QString name(3000, u'N');
        for (int i : {7, 8}) {
            QJsonObject s = subjects.at(i).toObject();
            s.insert(u"name"_s, name);
            subjects.replace(i, s);
        }
        d.insert(u"faecher"_s, subjects);
        const QByteArray document = bytes(d);
        const std::string json =
            batch::explanationJson(std::string_view(document.constData(), size_t(document.size())));
        const QJsonArray errors =
            QJsonDocument::fromJson(QByteArray::fromStdString(json)).object().value(u"fehler"_s).toArray();
        QVERIFY(!errors.isEmpty());
        const QString label = QString(40, u'N') + u"… in Zeile "_s;
        bool labelled = false;
        for (const QJsonValue &e : errors) {
            QVERIFY2(e.toString().size() < 400, qPrintable(e.toString().left(200)));
            labelled = labelled || e.toString().startsWith(label);
        }
        QVERIFY2(labelled, qPrintable(errors.at(0).toString()));
        QVERIFY(qsizetype(json.size()) <= kRatio * document.size() + kSlack);
    }

    // A formula behind a character that shows nothing is guarded as one at
    // the start: a spreadsheet or a reader that skips it sees "=".
    void csvGuardSeesPastInvisibleCharacters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("zero-width space") << u"\u200b=1+1"_s;
        QTest::newRow("byte order mark") << u"\ufeff=1+1"_s;
        QTest::newRow("word joiner") << u"\u2060+1"_s;
        QTest::newRow("soft hyphen") << u"\u00ad-1"_s;
        QTest::newRow("right-to-left mark") << u"\u200f@A1"_s;
        QTest::newRow("variation selector") << u"\ufe0f=1"_s;
        QTest::newRow("tag space, beyond the BMP") << u"\U000E0020=1"_s;
        QTest::newRow("blank and zero-width space") << u" \u200b =1"_s;
        QTest::newRow("Arabic number sign") << u"\u0600=1"_s;
        QTest::newRow("Egyptian format control") << u"\U00013430=1"_s;
    }
    void csvGuardSeesPastInvisibleCharacters()
    {
        QFETCH(QString, name);
        QVERIFY(write(u"f.json"_s, withName(name)));
        const ProgramRun r = runAuswertung({u"--csv"_s, u"f.json"_s}, m_dir.path());
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.contains(";mss2014;'" + name.toUtf8() + ';'), r.out.constData());
    }
    // The Kursliste's writer guards its cells by the same measure.
    void classListGuardSeesPastInvisibleCharacters_data() { csvGuardSeesPastInvisibleCharacters_data(); }
    void classListGuardSeesPastInvisibleCharacters()
    {
        QFETCH(QString, name);
        const QByteArray document = withName(name);
        std::string error;
        const std::string table =
            classlist::writeClassList({std::string(document.constData(), size_t(document.size()))}, &error);
        QVERIFY2(error.empty(), error.c_str());
        QVERIFY2(QByteArray::fromStdString(table).contains(";'" + name.toUtf8() + ';'), table.c_str());
    }

    // What shows is no formula: no guard.
    void csvKeepsVisibleStarts()
    {
        QVERIFY(write(u"f.json"_s, withName(u"\u200bAnna =1"_s)));
        const ProgramRun r = runAuswertung({u"--csv"_s, u"f.json"_s}, m_dir.path());
        QVERIFY2(r.out.contains(u";mss2014;\u200bAnna =1;"_s.toUtf8()), r.out.constData());
    }

    // A file that could not be read at all is of no rule set; one that was
    // read and is no document stays a data file of the 840 points.
    void unreadFilesHaveNoRules_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("regelwerk");
        QTest::addColumn<QByteArray>("csvRow");
        QTest::newRow("missing") << u"fehlt.dat"_s << QByteArray("null") << QByteArray("fehlt.dat;;;");
        QTest::newRow("a device") << u"/dev/null"_s << QByteArray("null") << QByteArray("/dev/null;;;");
        QTest::newRow("read, too short") << u"kurz.dat"_s << QByteArray("\"mss840\"")
                                         << QByteArray("kurz.dat;mss840;;");
    }
    void unreadFilesHaveNoRules()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, regelwerk);
        QFETCH(QByteArray, csvRow);
        QVERIFY(write(u"kurz.dat"_s, "abc"));
        const ProgramRun json = runAuswertung({u"--json"_s, file}, m_dir.path());
        QCOMPARE(json.exitCode, 1);
        QVERIFY2(
            json.out.startsWith("{\"datei\":\"" + file.toUtf8() + "\",\"regelwerk\":" + regelwerk + ",\"fehler\":\""),
            json.out.constData());
        const ProgramRun planned =
            runAuswertung({u"--json"_s, u"--ziel"_s, u"2,5"_s, u"--offen"_s, u"13"_s, file}, m_dir.path());
        QCOMPARE(planned.out, json.out);
        const ProgramRun csv = runAuswertung({u"--csv"_s, file}, m_dir.path());
        QVERIFY2(csv.out.contains("\r\n" + csvRow), csv.out.constData());
    }

    // A name for the 840 report with a control or format character is
    // refused before anything is written: the page would carry it raw.
    void reportNamesWithoutControls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("ESC") << u"a\x1b[2Jb"_s << 2;
        QTest::newRow("DEL") << u"a\x7f"_s << 2;
        QTest::newRow("right-to-left override") << u"a\u202eb"_s << 2;
        QTest::newRow("line separator") << u"a\u2028b"_s << 2;
        QTest::newRow("letters beyond ASCII") << u"Jürgen 😀"_s << 0;
    }
    void reportNamesWithoutControls()
    {
        QFETCH(QString, name);
        QFETCH(int, exitCode);
        QFile::remove(path(u"r.html"_s));
        const ProgramRun r = runAuswertung({u"--html"_s, u"r.html"_s, u"--name"_s, name,
                                               QString::fromUtf8(ZENSORIA_EXAMPLES) + u"/abi-beispiel.dat"_s},
            m_dir.path());
        QCOMPARE(r.exitCode, exitCode);
        QCOMPARE(QFile::exists(path(u"r.html"_s)), exitCode == 0);
        if (exitCode != 0)
            QVERIFY2(r.err.startsWith("zensoria-auswertung: --name darf keine Steuerzeichen"), r.err.constData());
    }

    // The size limit is stated as it is: 1 MiB = 1,048,576 bytes.
    void sizeLimitIsExact()
    {
        // Past 1 MiB by a byte, with the format near the start.
        QByteArray document = withName(u"N"_s);
        document.chop(1);
        document += ",\"zz\":\"\"}";
        document.insert(document.size() - 2, QByteArray(1048577 - document.size(), 'x'));
        QCOMPARE(document.size(), 1048577);
        QVERIFY(write(u"gross.json"_s, document));
        const ProgramRun r = runAuswertung({u"gross.json"_s}, m_dir.path());
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.out.contains("Die Datei ist größer als 1 MiB (1.048.576 Bytes) und damit kein Datensatz"),
            r.out.constData());
    }
};

QTEST_GUILESS_MAIN(TestHostileInputs)
#include "tst_hostile_inputs.moc"
