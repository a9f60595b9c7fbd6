// SPDX-License-Identifier: GPL-3.0-or-later
// The Kursliste: every field of a document goes through the table and back
// unchanged, and a hostile table gives its message while every other pupil
// still becomes the same document.

#include "abipro2010/DocumentFile.h"
#include "base/Cp1252.h"
#include "classlist/ClassList.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using namespace zensoria;
using namespace zensoria::classlist;

namespace {

// A file that cannot be opened gives an empty string, the same as an empty file, so the caller has
// to notice that no document came of it.
std::string fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // The size is passed along because the bytes may hold a NUL, at which a plain C string would
    // end.
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

// The documents of the test class, as "Speichern" writes them.
std::vector<std::string> fixtureDocuments()
{
    // Sorting by name fixes the index of each document. The tests rely on it: index 1 is Fiona
    // Gauß, index 2 the pupil whose name is a formula. A new fixture file that sorts earlier
    // shifts them all.
    const QDir dir(QString::fromUtf8(ZENSORIA_CLASS_FIXTURES));
    std::vector<std::string> documents;
    // (A document whose points are out of range does not load: no table holds it.)
    for (const QString &name : dir.entryList({u"*.json"_s}, QDir::Files, QDir::Name))
        if (const auto loaded = abipro2010::loadDocument(fileBytes(dir.filePath(name))); loaded.document)
            documents.push_back(abipro2010::toJson(*loaded.document));
    return documents;
}

// Reads the whole directory again on each call and hands out a fresh document, so a test may
// change its fields without touching another's. The result is dereferenced unchecked, since
// fixtureDocuments keeps only documents that load; an index past the end throws from at().
abipro2010::Document fixture(std::size_t i)
{
    return *abipro2010::loadDocument(fixtureDocuments().at(i)).document;
}

// Every field in its rarest form: names a spreadsheet would take for
// formulas or that hold separators, quotes and line breaks, an empty remark
// beside none, "nicht belegt" beside 0, an oral result alone, a Facharbeit
// and a BLL not brought in.
std::vector<std::string> edgeDocuments()
{
    abipro2010::Document a = fixture(0);
    // The blank hides the "=" from a check of the first character alone, while the semicolon, the
    // quotes and the line break each force the cell to be quoted.
    a.name = " =HYPERLINK(\"x\");\n\"Zweite\" Zeile";
    // An empty remark must come back as an empty string and not as no remark; the third document
    // has the remark reset, so both cases pass through the same table.
    a.bemerkung = std::string();
    a.subjects[0].name = "\t+Englisch, LK";
    // 0 points and "nicht belegt" alternate, so a reader that took an empty cell for 0, or 0 for
    // an empty cell, would change this document.
    a.subjects[1].semesters = {0, std::nullopt, 0, std::nullopt};
    // Only the second value is set: an oral result must survive without a written one and must not
    // slide into its place.
    a.subjects[2].examination = abipro2010::Examination{std::nullopt, 11};
    a.subjects[3].freiwillig = true;
    a.subjects[3].kind = abipro2010::Kind::FremdspracheNeu;
    a.bll = abipro2010::Bll{"Musik", 9, false};
    abipro2010::Document b = fixture(1);
    b.rules = abipro2010::Rules::Bis2026;
    // The reader takes an apostrophe before a formula character as a guard and drops it (see the
    // row '=1+1 in hostileTables_data). A name that itself begins this way must still keep its own
    // apostrophe after the round trip.
    b.name = "'=Apostroph\u200B";
    b.bemerkung = "''@zwei\r\nZeilen";
    b.facharbeit.reset();
    b.subjects[4].name = "\u00A0-Minus";
    abipro2010::Document c = fixture(2);
    c.name = "@Anna \"Ann\" Müller";
    c.bemerkung.reset();
    return {abipro2010::toJson(a), abipro2010::toJson(b), abipro2010::toJson(c)};
}

// Keeps the order in which the table was read, so comparing the result with the written documents
// checks their order as well as their content.
std::vector<std::string> documentsOf(const ClassListImport &table)
{
    std::vector<std::string> out;
    for (const ImportedPupil &p : table.pupils)
        out.push_back(p.document);
    return out;
}

// Joins the log into one text, so that a test can look for part of a message without knowing which
// line holds it.
QString logOf(const ClassListImport &table)
{
    QStringList lines;
    for (const std::string &line : table.log)
        lines.append(QString::fromStdString(line));
    return lines.join(u'\n');
}

// The base table of the hostile cases: two pupils, with their documents.
struct Base {
    std::string table;
    std::vector<std::string> documents;
};

Base baseTable()
{
    const std::vector<std::string> all = fixtureDocuments();
    Base b;
    b.documents = {all.at(1), all.at(2)};
    std::string error;
    b.table = writeClassList(b.documents, &error);
    return b;
}

// Changes only the first match. If the text does not occur, the table comes back unchanged, so a
// case whose pattern no longer fits the fixtures shows up as a missing message in hostileTables.
std::string replaced(std::string text, const std::string &from, const std::string &to)
{
    const std::size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The document must load, as the result is dereferenced without a check.
std::string nameOf(const std::string &document)
{
    return abipro2010::loadDocument(document).document->name;
}

} // namespace

// Lets the data tables of QTest carry std::string. It has to stand before the first addColumn or
// QFETCH that uses the type.
Q_DECLARE_METATYPE(std::string)

class TestClassList : public QObject {
    Q_OBJECT
private slots:
    // QTest runs every private slot as a test, except that a slot ending in _data is called first
    // to fill the rows of the test with the same name. A renamed test therefore needs its _data
    // slot renamed too.
    void documentsTableDocuments_data();
    void documentsTableDocuments();
    void writerRefuses_data();
    void writerRefuses();
    void hostileTables_data();
    void hostileTables();
    void wordsOfCoordinators();
    void bounds_data();
    void bounds();
    void fileNames_data();
    void fileNames();
    void templates();
};

void TestClassList::documentsTableDocuments_data()
{
    QTest::addColumn<std::vector<std::string>>("documents");
    QTest::newRow("test class") << fixtureDocuments();
    QTest::newRow("rarest fields") << edgeDocuments();
}

void TestClassList::documentsTableDocuments()
{
    QFETCH(std::vector<std::string>, documents);
    // Starts with some text so that the comparison below proves that a successful write clears the
    // error, and does not merely leave it alone.
    std::string error = "not cleared";
    const std::string table = writeClassList(documents, &error);
    QCOMPARE(error, std::string());
    const ClassListImport read = readClassList(table);
    QVERIFY2(read.readable, qPrintable(logOf(read)));
    QCOMPARE(read.encoding, std::string("UTF-8 mit BOM"));
    QCOMPARE(read.refusedRows, std::size_t(0));
    QVERIFY(read.refused.empty());
    // Compares the JSON text itself, pupil by pupil and in order, so a lost field, a changed value
    // or a swapped pupil all fail here.
    QCOMPARE(documentsOf(read), documents);
    // And once more: the table of the documents read is the same table.
    QCOMPARE(writeClassList(documentsOf(read), &error), table);
    // No cell a spreadsheet would take for a formula: each starts with an
    // apostrophe, a quote or no formula character.
    for (const QString &line : QString::fromStdString(table).split(u"\r\n"_s))
        for (const QString &cell : line.split(u';'))
            QVERIFY2(!cell.contains(QRegularExpression(u"^[\\s\\x{200B}\"]*[=+\\-@]"_s)), qPrintable(cell));
}

void TestClassList::writerRefuses_data()
{
    QTest::addColumn<std::vector<std::string>>("documents");
    QTest::addColumn<QString>("error");
    const std::vector<std::string> all = fixtureDocuments();
    // Gives one subject the name of its neighbour. In the table a subject is known only by the
    // pupil's name and its own, so two rows of the same subject could not be told apart on
    // reading.
    abipro2010::Document twice = fixture(1);
    twice.subjects[5].name = twice.subjects[4].name;
    QTest::newRow("not a document") << std::vector<std::string>{all[0], "{}"}
                                    << u"Dokument 2 ist kein Dokument der heutigen Regeln"_s;
    // The name is met again at the third document, and the message counts from 1. Rows of the same
    // name are read as one pupil, so two pupils of one name would merge.
    QTest::newRow("a name twice") << std::vector<std::string>{all[0], all[1], all[0]}
                                  << u"Dokument 3: der Name „Beispiel Abitur 2027“ steht schon"_s;
    QTest::newRow("a subject twice") << std::vector<std::string>{abipro2010::toJson(twice)}
                                     << u"Dokument 1 („Fiona Gauß“): das Fach „Musik“ steht zweimal da"_s;
}

void TestClassList::writerRefuses()
{
    QFETCH(std::vector<std::string>, documents);
    QFETCH(QString, error);
    std::string said;
    // One bad document means no table at all, even if the others could be written.
    QCOMPARE(writeClassList(documents, &said), std::string());
    QVERIFY2(QString::fromStdString(said).startsWith(error), said.c_str());
}

void TestClassList::hostileTables_data()
{
    QTest::addColumn<std::string>("table");
    QTest::addColumn<QStringList>("messages"); // each a part of the log
    QTest::addColumn<QStringList>("pupils");   // the pupils with a document
    QTest::addColumn<QStringList>("refused");  // the pupils without one
    QTest::addColumn<std::string>("encoding");

    const Base b = baseTable();
    const std::string &t = b.table;
    // Takes the three bytes of the BOM, the header and its line break. Cases that need the header
    // without the BOM cut it with substr(3).
    const std::string header = t.substr(0, t.find("\r\n") + 2);
    const std::string utf8Bom = "UTF-8 mit BOM";
    const QString fiona = u"Fiona Gauß"_s;
    const QString greta = u"=HYPERLINK(\"http://example.invalid\";\"Greta\")"_s;
    const QStringList both{fiona, greta};
    const QStringList none;
    // Completes a row that already has the five cells Regeln, Name, an empty one, Fach and Art.
    // The 13 separators here add 13 cells, which makes the 18 of the header; the four 1s fall on
    // columns 8 to 11, the half-years.
    const std::string empties = ";;;1;1;1;1;;;;;;;\r\n"; // LF to BLL eingebracht

    // The guarded name loses its apostrophe and becomes "=1+1", while " @2+2", typed without a
    // guard, is kept as it stands, blank included. Two rows more than the base make 24.
    QTest::newRow("formula cells, guarded or not")
        << t + "mss2014;'=1+1;;Kunst;kunst" + empties + "mss2014; @2+2;;Kunst;kunst" + empties
        << QStringList{u"24 Zeilen gelesen: 4 Schüler mit Dokument."_s}
        << QStringList{fiona, greta, u"=1+1"_s, u" @2+2"_s} << none << utf8Bom;
    // The line break inside the quotes belongs to the name and ends no row, so the count rises by
    // one to 23, and the doubled quotes come back as single ones.
    QTest::newRow("quotes and line breaks in cells")
        << t + "mss2014;\"Ida; \"\"die\"\"\r\nZweite\";;Deutsch;deutsch" + empties
        << QStringList{u"23 Zeilen gelesen: 3 Schüler mit Dokument."_s}
        << QStringList{fiona, greta, u"Ida; \"die\"\r\nZweite"_s} << none << utf8Bom;
    // Behind a BOM that says UTF-8, a byte that is no UTF-8 is U+FFFD, as in
    // the document: two names that differ only there are one pupil.
    QTest::newRow("bytes that are no UTF-8 behind the BOM")
        << t + "mss2014;Jan\xFF;;Kunst;kunst" + empties + "mss2014;Jan\xFE;;Musik;kunst" + empties
        << QStringList{u"24 Zeilen gelesen: 3 Schüler mit Dokument."_s} << QStringList{fiona, greta, u"Jan\uFFFD"_s}
        << none << utf8Bom;
    QTest::newRow("no BOM") << t.substr(3) << QStringList{u"Zeichensatz: UTF-8, Trennzeichen „;“"_s} << both << none
                            << std::string("UTF-8");
    // In windows-1252 the "ß" of Gauß is the byte DF, which in UTF-8 would open a pair; the
    // semicolon behind it cannot complete one. The file is therefore no UTF-8, and the reader
    // falls back.
    QTest::newRow("windows-1252") << base::toCp1252(t.substr(3))
                                  << QStringList{u"Zeichensatz: windows-1252 (die Datei ist kein gültiges UTF-8)"_s}
                                  << both << none << std::string("windows-1252");
    {
        // Excel's „Unicode-Text“: UTF-16LE with its BOM, tabs between cells.
        QString text = QString::fromStdString(t.substr(3));
        // This also replaces the semicolon inside Greta's quoted name, hence the tab in the name
        // expected below. Her document then matches no name of the base, and hostileTables
        // compares only Fiona's.
        text.replace(u';', u'\t');
        const QByteArray utf16 =
            QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
        // Two bytes for each UTF-16 unit, taken as they lie in memory; they agree with the BOM FF
        // FE on a little-endian machine.
        QTest::newRow("UTF-16 with tabs") << std::string(utf16.constData(), std::size_t(utf16.size()))
                                          << QStringList{u"Zeichensatz: UTF-16LE, Trennzeichen Tabulator"_s}
                                          << QStringList{fiona, u"=HYPERLINK(\"http://example.invalid\"\t\"Greta\")"_s}
                                          << none << std::string("UTF-16LE");
    }
    {
        // Sorted by subject in a spreadsheet: each pupil's rows apart, in their order.
        const QStringList lines = QString::fromStdString(t.substr(header.size())).split(u"\r\n"_s, Qt::SkipEmptyParts);
        QString interleaved;
        // Puts line i beside line i + 11 of the 22 rows. This mixes the two pupils only while both
        // have the same number of subjects.
        for (qsizetype i = 0; i < lines.size() / 2; ++i)
            interleaved += lines.at(i) + u"\r\n"_s + lines.at(i + lines.size() / 2) + u"\r\n"_s;
        QTest::newRow("each pupil's rows apart")
            << header + interleaved.toStdString() << QStringList{u"22 Zeilen gelesen: 2 Schüler mit Dokument."_s}
            << both << none << utf8Bom;
    }
    // Without a semicolon the whole row is a single cell. It names no pupil, so it is reported in
    // the log but nobody is refused for it.
    QTest::newRow("a row with commas in a table of semicolons")
        << t + "mss2014,Jan,,Deutsch,deutsch\r\n"
        << QStringList{u"Zeile 24: die Zeile hat 1 Zelle, die Kopfzeile 18; kein Name."_s} << both << none << utf8Bom;
    // The BOM goes with the header, so the encoding is plain UTF-8 here, and the first row of a
    // pupil stands where the header is looked for.
    QTest::newRow("no header") << t.substr(header.size())
                               << QStringList{u"Keine Kopfzeile: die erste Zeile nennt nicht die Spalten „Name“ und "
                                              "„Fach“"_s}
                               << none << none << std::string("UTF-8");
    QTest::newRow("the header again") << t + header.substr(3)
                                      << QStringList{u"Zeile 24: die Zeile wiederholt die Kopfzeile"_s} << both << none
                                      << utf8Bom;
    QTest::newRow("a column twice") << replaced(
        t, ";(f);", ";Name;") << QStringList{u"Spalte 7 „Name“ steht schon als Spalte 2 da und wird nicht gelesen."_s}
                                    << both << none << utf8Bom;
    // As "(f)" now counts as empty in every row, the documents stay the same only because neither
    // pupil of the base has a subject marked there.
    QTest::newRow("an unknown column and a missing one")
        << replaced(t, ";(f);", ";Klasse;")
        << QStringList{u"Spalte 7 „Klasse“ ist keine Spalte der Kursliste und wird nicht gelesen."_s,
               u"Es fehlt die Spalte „(f)“; sie gilt in jeder Zeile als leer."_s}
        << both << none << utf8Bom;
    // Name and Fach are still found, so this is a header, yet one that lacks a column no row can
    // do without. That gives another message than a table with no header.
    QTest::newRow("a required column missing")
        << replaced(t, ";Art;", ";Sorte;")
        << QStringList{u"Die Kopfzeile nennt keine Spalte „Art“; ohne sie ist keine Zeile zu lesen"_s} << none << none
        << utf8Bom;
    // One bad row refuses the whole pupil and not just the subject, since a document missing a
    // subject would look complete. Greta's rows are not affected.
    QTest::newRow("a subject twice")
        << replaced(t, ";Biologie;", ";Musik;")
        << QStringList{u"Zeile 6 („Fiona Gauß“): das Fach „Musik“ steht schon in Zeile 5."_s,
               u"Kein Dokument (wegen der Fehler oben): „Fiona Gauß“."_s}
        << QStringList{greta} << QStringList{fiona} << utf8Bom;
    // Three separators fewer at the end of the first row leave 15 cells of 18.
    QTest::newRow("too few cells") << replaced(t, "Deutsch;13;;;\r\n",
        "Deutsch;13\r\n") << QStringList{u"Zeile 2 („Fiona Gauß“): die Zeile hat 15 Zellen, die Kopfzeile 18."_s}
                                   << QStringList{greta} << QStringList{fiona} << utf8Bom;
    QTest::newRow("points that are no integers")
        << replaced(t, ";Musik;kunst;;;6;", ";Musik;kunst;;;6,5;")
        << QStringList{u"„Halbjahr 11/2“: „6,5“ sind keine Punkte: Punkte sind ganze Zahlen von 0 bis 15, ohne Komma."_s}
        << QStringList{greta} << QStringList{fiona} << utf8Bom;
    // Only the first of Fiona's rows is changed, so row 2 sets the rules and row 3 is the first to
    // disagree with it.
    QTest::newRow("rules that disagree")
        << replaced(t, "mss2014;Fiona Gauß;", "mss2027;Fiona Gauß;")
        << QStringList{u"Zeile 3 („Fiona Gauß“): „Regeln“ „mss2014“ widerspricht Zeile 2 („mss2027“)."_s}
        << QStringList{greta} << QStringList{fiona} << utf8Bom;
    // Excel's first line "sep=;" names the separator; the header follows.
    const std::string bom = "\xEF\xBB\xBF";
    // The BOM has to stay at the very start of the file, so it is cut from the table and put
    // before the new line. Neither this line nor the header counts as a row: it is still 22.
    QTest::newRow("a line sep=;")
        << bom + "sep=;\r\n" + t.substr(3)
        << QStringList{u"Trennzeichen „;“ (so angegeben mit „sep=“ in Zeile 1; Kopfzeile in Zeile 2)."_s,
               u"22 Zeilen gelesen: 2 Schüler mit Dokument."_s}
        << both << none << utf8Bom;
    // The named separator holds even where the table plainly uses another. Split at commas, the
    // header shows no cell "Name" or "Fach".
    QTest::newRow("a line sep=, before a table of ;")
        << bom + "sep=,\r\n" + t.substr(3)
        << QStringList{u"Keine Kopfzeile: die erste Zeile nach „sep=“ nennt nicht die Spalten „Name“ und „Fach“ "
                       "(getrennt durch „,“)"_s}
        << none << none << utf8Bom;
    // The open quote swallows everything up to the end of the file, the second row of Jan
    // included. Neither row gives a pupil, read or refused, but the rows before it stand.
    QTest::newRow("an unclosed quote") << t + "mss2014;\"Jan;;Deutsch\r\nmss2014;Jan;;Mathe\r\n"
                                       << QStringList{u"Zeile 24 („Jan;;Deutsch"_s,
                                              u"ein Anführungszeichen wird nicht geschlossen; der Rest der Datei"_s}
                                       << both << none << utf8Bom;
}

void TestClassList::hostileTables()
{
    QFETCH(std::string, table);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, pupils);
    QFETCH(QStringList, refused);
    QFETCH(std::string, encoding);
    const Base b = baseTable();
    const ClassListImport read = readClassList(table);
    const QString log = logOf(read);
    for (const QString &message : messages)
        QVERIFY2(log.contains(message), qPrintable(u"„"_s + message + u"“ not in:\n"_s + log));
    QCOMPARE(read.encoding, encoding);
    QStringList names;
    for (const ImportedPupil &p : read.pupils)
        names.append(QString::fromStdString(p.name));
    // Compares the order too: pupils come in the order of their first rows.
    QCOMPARE(names, pupils);
    QStringList refusedNames;
    for (const RefusedPupil &p : read.refused) {
        refusedNames.append(QString::fromStdString(p.name));
        QVERIFY(!p.reasons.empty());
    }
    QCOMPARE(refusedNames, refused);
    QCOMPARE(read.refusedPupils, std::size_t(refused.size()));
    // What was read can be written as a table again.
    std::vector<std::string> documents;
    for (const ImportedPupil &p : read.pupils)
        documents.push_back(p.document);
    std::string error;
    // Where a table was not readable the list is empty, and writing an empty list must not report
    // an error either.
    writeClassList(documents, &error);
    QVERIFY2(error.empty(), error.c_str());
    // Nothing else changes: each pupil of the base that is read is the same document.
    for (const std::string &document : b.documents)
        for (const ImportedPupil &p : read.pupils)
            if (p.name == nameOf(document))
                QCOMPARE(p.document, document);
}

void TestClassList::wordsOfCoordinators()
{
    // A table as a coordinator types it: tab-separated, the window's captions,
    // headers in other case and spacing, crosses and words, "nicht belegt".
    const std::string table =
        "NAME\tfach\tArt\tregeln\tlf\t( f )\t11/2\t12/1\t12 / 2\t13\tschriftlich\tMündlich\r\n"
        "Kim\tPhysik\tNaturwissenschaft\tAbitur bis 2026 (900 Punkte)\tja\t\t10\t11\t12\t13\t9\t\r\n"
        "Kim\tSpanisch\tneu begonnene Fremdsprache\t\t\tx\t0\tnicht belegt\t-\t\t\t\r\n";
    // The second row leaves "regeln" empty and so does not contradict the first. Columns the
    // header lacks, such as the remark, count as empty.
    const ClassListImport read = readClassList(table);
    QVERIFY2(read.refused.empty(), qPrintable(logOf(read)));
    // Both rows of Kim make one pupil. A failed comparison leaves the test, which keeps the access
    // to pupils[0] below within bounds.
    QCOMPARE(read.pupils.size(), std::size_t(1));
    QVERIFY(logOf(read).contains(u"Trennzeichen Tabulator"_s));
    const abipro2010::Document d = *abipro2010::loadDocument(read.pupils[0].document).document;
    QCOMPARE(d.rules, abipro2010::Rules::Bis2026);
    QCOMPARE(d.subjects.size(), std::size_t(2));
    QCOMPARE(d.subjects[0].kind, abipro2010::Kind::Naturwissenschaft);
    QVERIFY(d.subjects[0].leistungsfach);
    QCOMPARE(d.subjects[0].examination, (abipro2010::Examination{9, std::nullopt}));
    QCOMPARE(d.subjects[1].kind, abipro2010::Kind::FremdspracheNeu);
    QVERIFY(d.subjects[1].freiwillig);
    // The 0 stays 0 points, while "nicht belegt", "-" and an empty cell all mean that there is no
    // result.
    QCOMPARE(d.subjects[1].semesters, (std::array<std::optional<int>, 4>{0, std::nullopt, std::nullopt, std::nullopt}));
    QVERIFY(!d.subjects[1].examination);
    QVERIFY(!d.bemerkung);
}

void TestClassList::bounds_data()
{
    QTest::addColumn<std::string>("table");
    QTest::addColumn<QString>("message");
    const std::string header = "Regeln;Name;Fach;Art\r\n";
    std::string rows = header;
    // Fifteen subjects to a pupil, with no name or subject repeated wrongly. At about 41 bytes a
    // row the table is some 4 MB, well below the limit of size, so only the number of rows can
    // refuse it.
    for (int i = 0; i < 100000; ++i)
        rows += "mss2014;Schüler " + std::to_string(i / 15) + ";Fach " + std::to_string(i % 15) + ";sonstiges\r\n";
    QTest::newRow("10^5 rows") << rows << u"Die Tabelle hat mehr als 50000 Zeilen und wird deshalb nicht gelesen"_s;
    std::string large = header;
    // Rows of 3026 bytes pass 25 MB after fewer than 9000 rows, so here the size is the reason and
    // not the limit of 50000 rows.
    while (large.size() <= 25 * 1024 * 1024)
        large += "mss2014;" + std::string(3000, 'x') + ";Deutsch;deutsch\r\n";
    QTest::newRow("25 MB") << large << u"Die Datei ist größer als 20 MB und damit keine Kursliste."_s;
}

void TestClassList::bounds()
{
    QFETCH(std::string, table);
    QFETCH(QString, message);
    const ClassListImport read = readClassList(table);
    QVERIFY(!read.readable);
    // A table over a limit is dropped whole; no pupils from its first rows may be left over.
    QVERIFY(read.pupils.empty() && read.refused.empty());
    QVERIFY2(logOf(read).contains(message), qPrintable(logOf(read)));
}

void TestClassList::fileNames_data()
{
    // The pupils of one table (in its order) and the file names they get:
    // safe on Windows, macOS and Linux, and unique where case does not count.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("fileNames");
    QTest::newRow("case aside") << QStringList{u"Anna"_s, u"anna"_s, u"ANNA"_s}
                                << QStringList{u"Anna.json"_s, u"anna (2).json"_s, u"ANNA (3).json"_s};
    // Lower case alone would not do: "Işık" becomes "işık", which still differs from "işik". In
    // upper case both are "IŞIK", so the second needs a number.
    QTest::newRow("case aside beyond Latin-1")
        << QStringList{u"Łukasz"_s, u"łukasz"_s, u"Ωmega"_s, u"ωmega"_s, u"Иван"_s, u"иван"_s, u"Đặng"_s, u"đẶNG"_s,
               u"Işık"_s, u"işik"_s}
        << QStringList{u"Łukasz.json"_s, u"łukasz (2).json"_s, u"Ωmega.json"_s, u"ωmega (2).json"_s, u"Иван.json"_s,
               u"иван (2).json"_s, u"Đặng.json"_s, u"đẶNG (2).json"_s, u"Işık.json"_s, u"işik (2).json"_s};
    // Names are compared after the replacement: "Ä/B" and "ä:b" clash only once both hold an
    // underscore. "a:b" stays free, as a and ä are different letters.
    QTest::newRow("the same after the characters a file name cannot hold")
        << QStringList{u"Ä/B"_s, u"ä:b"_s, u"a:b"_s} << QStringList{u"Ä_B.json"_s, u"ä_b (2).json"_s, u"a_b.json"_s};
    // The part before the first dot decides, blanks at its end aside, and the underscore goes
    // right behind the device's name: "nul .x" becomes "nul_ .x". CONRAD and com10 only begin like
    // a device and stay as they are.
    QTest::newRow("names of devices on Windows")
        << QStringList{u"CON"_s, u"lpt1.txt"_s, u"nul .x"_s, u"COM¹"_s, u"Aux.tar.gz"_s, u"CONRAD"_s, u"com10"_s}
        << QStringList{u"CON_.json"_s, u"lpt1_.txt.json"_s, u"nul_ .x.json"_s, u"COM¹_.json"_s, u"Aux_.tar.gz.json"_s,
               u"CONRAD.json"_s, u"com10.json"_s};
    QTest::newRow("characters no file name holds") << QStringList{u"a/b\\c:d*e?f\"g<h>i|j"_s,
        u"Zeile\nUmbruch\u202E"_s} << QStringList{u"a_b_c_d_e_f_g_h_i_j.json"_s, u"Zeile_Umbruch_.json"_s};
    // Dots go from the front, dots and blanks from the end, and those inside remain. A name of
    // dots alone leaves nothing, so a fixed word takes its place.
    QTest::newRow("dots and blanks at the ends") << QStringList{u".versteckt. "_s, u"..."_s, u"x.x."_s}
                                                 << QStringList{u"versteckt.json"_s, u"Schueler.json"_s, u"x.x.json"_s};
    // At most 100 characters and 200 bytes, so that " (2).json" still fits
    // the 255 bytes of a file name.
    QTest::newRow("long names") << QStringList{QString(300, u'n'), QString(100, u'日'), QString(100, u'日') + u'x'}
                                << QStringList{QString(100, u'n') + u".json"_s, QString(66, u'日') + u".json"_s,
                                       QString(66, u'日') + u" (2).json"_s};
}

void TestClassList::fileNames()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, fileNames);
    std::string table = "Regeln;Name;Fach;Art\r\n";
    // Every name is quoted and its own quotes doubled, since some of them hold line breaks or
    // quotes that would otherwise break the row.
    for (const QString &name : names)
        table += "mss2014;\"" + QString(name).replace(u'"', u"\"\""_s).toStdString() + "\";Deutsch;deutsch\r\n";
    const ClassListImport read = readClassList(table);
    // Each name must give a pupil of its own, read or refused; names that differ only in case must
    // not merge into one.
    QCOMPARE(read.pupils.size() + read.refused.size(), std::size_t(names.size()));
    // Each pupil becomes a document (with input errors: one subject is too few).
    QStringList got;
    for (const ImportedPupil &p : read.pupils)
        got.append(QString::fromStdString(p.fileName));
    QCOMPARE(got, fileNames);
    // 66 characters of three bytes are 198 bytes, and a 67th would pass 200. With " (2).json" that
    // makes 207, within the 255.
    for (const QString &fileName : fileNames)
        QVERIFY2(fileName.toUtf8().size() <= 255, qPrintable(fileName));
}

void TestClassList::templates()
{
    for (const auto rules : {abipro2010::Rules::Bis2026, abipro2010::Rules::Ab2027}) {
        const ClassListImport read = readClassList(classListTemplate(rules));
        QVERIFY2(read.readable && read.refused.empty(), qPrintable(logOf(read)));
        QCOMPARE(read.pupils.size(), std::size_t(1));
        const abipro2010::LoadResult loaded = abipro2010::loadDocument(read.pupils[0].document);
        // Stricter than having a document: one with input errors loads as well, but a template
        // must be free of them.
        QVERIFY(loaded.valid());
        QCOMPARE(loaded.document->rules, rules);
    }
}

// Runs the tests without a GUI. The moc file is included below because the class with Q_OBJECT is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestClassList)
#include "tst_class_list.moc"
