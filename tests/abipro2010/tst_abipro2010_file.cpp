// SPDX-License-Identifier: GPL-3.0-or-later
// The data files zensoria-mss2014 and zensoria-mss2027: reading with an
// error for every wrong place, the rules of a document as a whole, writing
// (its exact form, the round trip, atomic replacement) and telling our files
// from the 840-point records.

#include "abipro2010/DocumentFile.h"
#include "abipro2010/Validation.h"
#include "base/qt/Failure.h"
#include "base/qt/FileAccess.h"
#include "batch/DocumentFiles.h"

#include "ExamplePupil.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::abipro2010;
using namespace zensoria::abipro2010::testing;

namespace {

// Runs pupil documents through loading, validating, saving, format detection and conversion,
// starting in most cases from one example pupil that a test then alters. Malformed input is mostly
// made by swapping a piece of the example's JSON text with replaced(), while breaches of the
// document rules are made by applying a Change to the Document itself. Functions ending in _data
// supply the rows, and Qt Test runs the function of the same name once per row. The cases keep
// three results of loading apart: no document but errors, a document with errors, and a document
// without errors. The file fault hook outlives a single test, so cleanup() removes it after each
// one.
QByteArray exampleJson(Rules rules = Rules::Bis2026)
{
    return json(examplePupil(rules));
}

// Works on its own copy and swaps only the first occurrence. That is why a fragment found in
// several subjects, such as the "art" line of a foreign language, changes faecher[0], the place
// the expected errors name.
QByteArray replaced(QByteArray json, const QByteArray &from, const QByteArray &to)
{
    // A fragment that no longer occurs stops the whole run. Without this, a change in the written
    // form of the JSON would leave the text unaltered, and the row would test the intact example.
    if (!json.contains(from))
        qFatal("fixture text not found: %s", from.constData());
    return json.replace(json.indexOf(from), from.size(), to);
}

// The Qt Test macros return only from this helper when they fail: the test is marked as failed,
// but its caller goes on. The file is closed when f goes out of scope, so the bytes can be read by
// others once the function has returned.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

// Qt Test finds the private slots through the meta-object and calls them itself. A slot ending in
// _data is not run as a test but fills the table for its partner, so the two names have to be
// changed together.
class TestFile : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and every data row, even when a check failed
    // and left the function early. A hook set by failedSaveKeepsOldFile() or unreadableFiles()
    // therefore cannot make the file access of a later test fail.
    void cleanup() { setFileFaultHook({}); }

    // Well-formedness: each error names its place, and there is no document.
    void malformed_data()
    {
        // The column names and types must match what malformed() fetches. A mismatch is noticed
        // only at run time, not by the compiler.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("errors");
        const QByteArray ok = exampleJson();
        // These are the grades of faecher[0] in the order 11/2, 12/1, 12/2, 13. A wrong value in
        // third place is therefore reported as halbjahre[2], counted from 0.
        const QByteArray englisch = "\"halbjahre\": [8, 6, 10, 10]";
        const QByteArray range = "eine ganze Zahl von 0 bis 15 erwartet";

        QTest::newRow("16") << replaced(ok, englisch, "\"halbjahre\": [8, 6, 16, 10]")
                            << QStringList{u"faecher[0].halbjahre[2]: 16 liegt nicht zwischen 0 und 15"_s};
        QTest::newRow("-1") << replaced(ok, englisch, "\"halbjahre\": [-1, 6, 10, 10]")
                            << QStringList{u"faecher[0].halbjahre[0]: -1 liegt nicht zwischen 0 und 15"_s};
        // The number does not fit into a 64-bit integer, yet the message has to repeat its digits
        // unchanged. It must be reported as out of range, not as a wrong type, a wrapped value or
        // a rounded one.
        QTest::newRow("sehr große Zahl")
            << replaced(ok, englisch, "\"halbjahre\": [8, 6, 10, 99999999999999999999999]")
            << QStringList{u"faecher[0].halbjahre[3]: 99999999999999999999999 liegt nicht zwischen 0 und 15"_s};
        // 10.0 and, in the next row, 1e1 both equal 10, but a grade must be spelled as a plain
        // integer. The error is therefore the one for a wrong type, although the value lies
        // between 0 and 15.
        QTest::newRow("12.0") << replaced(ok, englisch, "\"halbjahre\": [8, 6, 10.0, 10]")
                              << QStringList{u"faecher[0].halbjahre[2]: "_s + QString::fromLatin1(range)};
        QTest::newRow("1e1") << replaced(ok, englisch, "\"halbjahre\": [8, 6, 1e1, 10]")
                             << QStringList{u"faecher[0].halbjahre[2]: "_s + QString::fromLatin1(range)};
        QTest::newRow("true") << replaced(ok, englisch, "\"halbjahre\": [8, true, 10, 10]")
                              << QStringList{u"faecher[0].halbjahre[1]: "_s + QString::fromLatin1(range)};
        QTest::newRow("\"12\"") << replaced(ok, englisch, "\"halbjahre\": [\"12\", 6, 10, 10]")
                                << QStringList{u"faecher[0].halbjahre[0]: "_s + QString::fromLatin1(range)};
        QTest::newRow("drei Halbjahre")
            << replaced(ok, englisch, "\"halbjahre\": [8, 6, 10]")
            << QStringList{u"faecher[0].halbjahre: eine Liste mit genau 4 Einträgen (11/2, 12/1, 12/2, 13) erwartet"_s};
        // The replacement also drops the key "muendlich". Only the range error is expected, so a
        // missing result is no error of its own as long as the other one is given.
        QTest::newRow("Prüfung 20") << replaced(
            ok, "{\"schriftlich\": 9, \"muendlich\": null}", "{\"schriftlich\": 20}")
                                    << QStringList{
                                           u"faecher[0].pruefung.schriftlich: 20 liegt nicht zwischen 0 und 15"_s};
        // A subject without an examination is written as "pruefung": null. An object with two null
        // results would be a second spelling of the same thing and is refused.
        QTest::newRow("leere Prüfung")
            << replaced(ok, "{\"schriftlich\": 9, \"muendlich\": null}", "{\"schriftlich\": null, \"muendlich\": null}")
            << QStringList{
                   u"faecher[0].pruefung: mindestens ein Ergebnis (schriftlich oder muendlich) erwartet, sonst null"_s};
        QTest::newRow("unbekannter Schlüssel im Fach")
            << replaced(ok, "\"art\": \"fremdsprache\",", "\"art\": \"fremdsprache\", \"farbe\": \"rot\",")
            << QStringList{u"faecher[0].farbe: unbekannter Schlüssel"_s};
        QTest::newRow("unbekannter Schlüssel oben") << replaced(ok, "\"version\": 1,", "\"version\": 1, \"schule\": 3,")
                                                    << QStringList{u"schule: unbekannter Schlüssel"_s};
        // Only the unknown key is reported. The missing "muendlich" adds no second error, because
        // "schriftlich": 9 remains and one result is enough.
        QTest::newRow("Tippfehler in der Prüfung") << replaced(ok, "\"muendlich\": null}",
            "\"mündlich\": null}") << QStringList{u"faecher[0].pruefung.mündlich: unbekannter Schlüssel"_s};
        // The extra name is put before the real one, so the key occurs twice at the top level.
        // Neither value silently wins: the text is refused with a single error.
        QTest::newRow("doppelter Schlüssel") << replaced(ok, "\"version\": 1,", "\"version\": 1, \"name\": \"X\",")
                                             << QStringList{u"name: der Schlüssel steht mehrfach da"_s};
        QTest::newRow("Name fehlt") << replaced(ok, "\"name\": \"Beispiel\",", "") << QStringList{u"name: fehlt"_s};
        QTest::newRow("leerer Name") << replaced(ok, "\"name\": \"Beispiel\",", "\"name\": \" \",")
                                     << QStringList{u"name: darf nicht leer sein"_s};
        // The message lists all accepted kinds in a fixed order, so adding, renaming or reordering
        // a kind means changing this text too.
        QTest::newRow("unbekannte Art")
            << replaced(ok, "\"art\": \"fremdsprache\",", "\"art\": \"sprache\",")
            << QStringList{u"faecher[0].art: „sprache“ ist keine bekannte Art (deutsch, mathematik, fremdsprache, "
                           "fremdsprache_neu, naturwissenschaft, gesellschaftswissenschaft, religion_ethik, kunst, "
                           "sport, informatik, sonstiges)"_s};
        QTest::newRow("Leistungsfach als Text") << replaced(ok, "\"leistungsfach\": true,",
            "\"leistungsfach\": \"ja\",") << QStringList{u"faecher[0].leistungsfach: true oder false erwartet"_s};
        QTest::newRow("Facharbeit ohne Punkte") << replaced(ok, "{\"fach\": \"Deutsch\", \"punkte\": 13}",
            "{\"fach\": \"Deutsch\"}") << QStringList{u"facharbeit.punkte: fehlt"_s};
        QTest::newRow("BLL eingebracht als Zahl")
            << replaced(ok, "\"bll\": null", "\"bll\": {\"fach\": \"Chemie\", \"punkte\": 9, \"eingebracht\": 1}")
            << QStringList{u"bll.eingebracht: true oder false erwartet"_s};
        // Cuts everything from the key "faecher" up to the key "facharbeit" out of the text and
        // puts an empty list there. The line break and two spaces at the end restore the
        // indentation that was cut away with it.
        QTest::newRow("keine Fächer") << replaced(ok,
            ok.mid(ok.indexOf("\"faecher\""), ok.indexOf("\"facharbeit\"") - ok.indexOf("\"faecher\"")),
            "\"faecher\": [],\n  ") << QStringList{u"faecher: eine nicht leere Liste von Fächern erwartet"_s};
        QTest::newRow("anderes Format")
            << replaced(ok, "zensoria-mss2014", "zensoria-mss2015")
            << QStringList{
                   u"format: „zensoria-mss2015“ ist kein Format dieses Programms (erwartet „zensoria-mss2014“ oder „zensoria-mss2027“)"_s};
        QTest::newRow("Format fehlt") << replaced(ok, "\"format\": \"zensoria-mss2014\",", "")
                                      << QStringList{u"format: fehlt"_s};
        QTest::newRow("Version 2") << replaced(ok, "\"version\": 1,", "\"version\": 2,")
                                   << QStringList{u"version: 2 wird nicht unterstützt (nur Version 1)"_s};
        // The version is compared as it is spelled: 1.0 is refused although it equals 1, and the
        // message quotes it as 1.0.
        QTest::newRow("Version 1.0") << replaced(ok, "\"version\": 1,", "\"version\": 1.0,")
                                     << QStringList{u"version: 1.0 wird nicht unterstützt (nur Version 1)"_s};
        QTest::newRow("kein Objekt") << QByteArray("[1, 2]")
                                     << QStringList{u"Die Datei enthält kein JSON-Objekt { … }."_s};
        QTest::newRow("Komma zu viel")
            << replaced(ok, "\"bll\": null", "\"bll\": null,")
            << QStringList{
                   u"Die Datei ist kein gültiges JSON: ein Schlüssel in Anführungszeichen erwartet (Zeile 98, Spalte 1)."_s};
        QTest::newRow("abgebrochen")
            << ok.left(40)
            << QStringList{
                   u"Die Datei ist kein gültiges JSON: ein Text ist nicht abgeschlossen (Zeile 3, Spalte 7)."_s};
        // The literal is split after \xfc because a hex escape takes in all hex digits that
        // follow, and the "e" of "el" is one. The stray byte is in column 17, but the error is
        // expected in column 20, at the closing quote of the string.
        QTest::newRow("kein UTF-8")
            << replaced(ok, "\"Beispiel\"",
                   "\"Beisp\xfc"
                   "el\"")
            << QStringList{
                   u"Die Datei ist kein gültiges JSON: der Text ist nicht in UTF-8 kodiert (Zeile 4, Spalte 20)."_s};
        // Files that are no JSON text at all are named for what they are.
        const QStringList notZensoria{
            u"Die Datei ist keine Zensoria-Datei: ein Dokument von Zensoria ist ein JSON-Text in UTF-8, der mit „{“ beginnt."_s};
        // UTF-16 gets a message of its own, with or without a byte order mark, because the cause
        // is the way the text was stored and not its content.
        const QStringList utf16{
            u"Die Datei ist keine Zensoria-Datei: sie ist in UTF-16 oder einer anderen Kodierung geschrieben; ein Dokument von Zensoria ist ein JSON-Text in UTF-8."_s};
        QTest::newRow("leer") << QByteArray() << QStringList{u"Die Datei ist leer und damit keine Zensoria-Datei."_s};
        QTest::newRow("nur Leerzeichen") << QByteArray("\xEF\xBB\xBF \r\n")
                                         << QStringList{u"Die Datei ist leer und damit keine Zensoria-Datei."_s};
        // Builds the smallest record that has to be recognised: 424 zero bytes, and at the start a
        // length byte of 7 followed by the 7 letters of "Deutsch". The literal is split because
        // the "D" would otherwise be read as part of the hex escape.
        QByteArray record(424, '\0');
        record.replace(0, 8,
            "\x07"
            "Deutsch");
        // Sets the length byte of the fourth name slot, at offset 105, to 30, the largest length
        // allowed. This row must still be recognised, while the next one with 31 must not, so the
        // two pin the limit from both sides.
        record[35 * 3] = 30;
        QTest::newRow("Datendatei der 840-Punkte-Regeln")
            << record
            << QStringList{
                   u"Die Datei ist eine Datendatei der 840-Punkte-Regeln, kein Dokument der heutigen Regeln; sie öffnet sich im Programm Zensoria auf dem Desktop im Hauptfenster mit „Laden“."_s};
        QByteArray longName = record;
        longName[35 * 3] = 31; // no record of ours: a name slot holds at most 30 bytes
        QTest::newRow("424 Bytes, keine Datendatei") << longName << notZensoria;
        // The length 16 has to be given because the bytes contain zeros. Without it the array
        // would end before the first zero, after 8 bytes.
        QTest::newRow("PNG") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << notZensoria;
        QTest::newRow("Text") << QByteArray("Englisch 12/1: 11\n") << notZensoria;
        const QString text = QString::fromUtf8(ok.left(40));
        // Copies the UTF-16 code units as raw bytes, two for each of the 40 characters. They are
        // in the byte order of the host, and the mark FF FE in the next row stands for
        // little-endian, so the rows take such a host for granted.
        QByteArray le(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
        QTest::newRow("UTF-16 mit BOM") << QByteArray("\xFF\xFE") + le << utf16;
        QTest::newRow("UTF-16 ohne BOM") << le << utf16;
        // The error is expected in column 66, still within the 100 opening brackets. Parsing has
        // to stop at a depth limit there instead of recursing as deep as the input asks.
        QTest::newRow("zu tief")
            << QByteArray(100, '[') + QByteArray(100, ']')
            << QStringList{u"Die Datei ist kein gültiges JSON: zu tief geschachtelt (Zeile 1, Spalte 66)."_s};
        // The remark alone is as long as the whole file may be, so together with the rest of the
        // document the text is certain to exceed the limit. The JSON itself is well-formed, so the
        // size is the only reason to refuse it.
        QTest::newRow("größer als 1 MB")
            << replaced(ok, "\"bemerkung\": null", "\"bemerkung\": \"" + QByteArray(int(kMaxFileSize), 'x') + '"')
            << QStringList{
                   u"Die Datei ist größer als 1 MiB (1.048.576 Bytes) und damit kein Datensatz dieses Programms."_s};
    }

    // Thousands of wrong entries: the first hundred errors and a count of the rest.
    void manyErrors()
    {
        // Each empty object lacks the three required keys name, art and halbjahre, which makes
        // 2000 * 3 = 6000 errors. The list keeps 100 of them and adds one line for the other 5900,
        // hence 101 entries.
        QByteArray subjects;
        for (int i = 0; i < 2000; ++i)
            subjects += QByteArray(i ? "," : "") + "{}";
        const LoadResult r =
            loadDocument(R"({"format":"zensoria-mss2014","version":1,"name":"N","faecher":[)" + subjects + "]}");
        QVERIFY(!r.document);
        QCOMPARE(r.errors.size(), 101);
        QCOMPARE(qt(r.errors.front()), u"faecher[0].name: fehlt"_s);
        QCOMPARE(qt(r.errors.back()), u"… und 5900 weitere Fehler"_s);
    }

    // Takes its rows from malformed_data(). The whole error list is compared, so an additional
    // error caused by the first one fails a row just as a missing error does.
    void malformed()
    {
        QFETCH(QByteArray, json);
        const LoadResult r = loadDocument(json);
        QVERIFY(!r.document);
        QVERIFY(!r.valid());
        QTEST(qt(r.errors), "errors");
    }

    // Well-formed but against the rules of a document: the document is there
    // (a window can show it), with the errors.
    void invalid_data()
    {
        // The lambdas in the rows are wrapped in Change because Qt Test compares the type of each
        // value with that of its column at run time, and a bare lambda has a type of its own.
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("doppelter Name")
            << Change([](Document &d) { named(d, "Latein").name = "Englisch"; })
            << QStringList{
                   u"faecher[9].name: „Englisch“ steht schon in faecher[0]; jeder Fachname darf nur einmal vorkommen"_s};
        // The fourth Leistungsfach also gets a written result, as the first value of Examination
        // is the written one and the second the oral one. Without it the row would report a
        // missing written examination besides the wrong count.
        QTest::newRow("vier Leistungsfächer") << Change([](Document &d) {
            named(d, "Latein").leistungsfach = true;
            named(d, "Latein").examination = Examination{8, {}};
        }) << QStringList{u"faecher: genau 3 Leistungsfächer erwartet, angegeben sind 4"_s};
        QTest::newRow("keine Mathematik")
            << Change([](Document &d) { named(d, "Mathematik").kind = Kind::Sonstiges; })
            << QStringList{u"faecher: genau ein Fach der Art „mathematik“ erwartet, angegeben sind 0"_s};
        QTest::newRow("zweimal Deutsch") << Change([](Document &d) {
            named(d, "Latein").kind = Kind::Deutsch;
        }) << QStringList{u"faecher: genau ein Fach der Art „deutsch“ erwartet, angegeben sind 2"_s};
        QTest::newRow("Leistungsfach freiwillig")
            << Change([](Document &d) { named(d, "Englisch").freiwillig = true; })
            << QStringList{
                   u"faecher[0].freiwillig: ein Leistungsfach kann nicht außerhalb der Pflichtstundenzahl belegt sein"_s};
        // Mathematik is only a Grundfach in the example, so this error comes from a rule about the
        // subject itself and not from the rule for a Leistungsfach in the row above.
        QTest::newRow("Mathematik freiwillig")
            << Change([](Document &d) { named(d, "Mathematik").freiwillig = true; })
            << QStringList{
                   u"faecher[5].freiwillig: Mathematik kann nicht außerhalb der Pflichtstundenzahl belegt sein"_s};
        QTest::newRow("Leistungsfach ohne 13")
            << Change([](Document &d) { named(d, "Englisch").semesters[3].reset(); })
            << QStringList{
                   u"faecher[0].halbjahre: ein Leistungsfach muss in allen vier Halbjahren belegt sein (§ 10 Abs. 2 Nr. 2 AbiPrO)"_s};
        QTest::newRow("mündliches Prüfungsfach ohne 11/2")
            << Change([](Document &d) { named(d, "Biologie").semesters[0].reset(); })
            << QStringList{
                   u"faecher[3].halbjahre: ein mündliches Prüfungsfach muss in allen vier Halbjahren belegt sein (§ 10 Abs. 2 Nr. 3 AbiPrO)"_s};
        QTest::newRow("Leistungsfach ohne schriftliche Prüfung")
            << Change([](Document &d) {
                   named(d, "Englisch").examination = Examination{{}, 9};
               })
            << QStringList{
                   u"faecher[0].pruefung.schriftlich: ein Leistungsfach wird schriftlich geprüft; das Ergebnis fehlt"_s};
        QTest::newRow("Grundfach schriftlich") << Change([](Document &d) {
            named(d, "Latein").examination = Examination{7, {}};
        }) << QStringList{u"faecher[9].pruefung.schriftlich: nur die Leistungsfächer werden schriftlich geprüft"_s};
        // Biologie is the only oral subject of the example. Without it the remaining three cover
        // no examination profile either, but only the wrong number is to be reported: the profile
        // matters once the number of subjects is right.
        QTest::newRow("kein mündliches Prüfungsfach")
            << Change([](Document &d) { named(d, "Biologie").examination.reset(); })
            << QStringList{
                   u"faecher: 1 oder 2 mündliche Prüfungsfächer (Grundfächer mit „muendlich“) erwartet, angegeben sind 0"_s};
        // Biologie already has an oral result, so the two added here make three.
        QTest::newRow("drei mündliche Prüfungsfächer")
            << Change([](Document &d) {
                   named(d, "Latein").examination = Examination{{}, 7};
                   named(d, "Mathematik").examination = Examination{{}, 7};
               })
            << QStringList{
                   u"faecher: 1 oder 2 mündliche Prüfungsfächer (Grundfächer mit „muendlich“) erwartet, angegeben sind 3"_s};
        // The example has 11 subjects, so the one appended here becomes faecher[11]. It is taken
        // in 12/1 only, which is index 1, and the clash is reported at the later of the two
        // subjects.
        QTest::newRow("Religion und Ethik im selben Halbjahr")
            << Change([](Document &d) {
                   d.subjects.push_back(
                       subject("Ethik", Kind::ReligionEthik, {std::nullopt, 9, std::nullopt, std::nullopt}));
               })
            << QStringList{
                   u"faecher[11].halbjahre[1]: „ev. Religion“ und „Ethik“ sind beide im Halbjahr 12/1 innerhalb der Pflichtstundenzahl belegt; es zählt nur ein Religions- oder Ethikfach je Halbjahr"_s};
        // The same clash as in the row above, but a subject marked freiwillig does not count for
        // the rule. An empty list means that the document has to be valid.
        QTest::newRow("Ethik freiwillig daneben ist erlaubt") << Change([](Document &d) {
            d.subjects.push_back(subject("Ethik", Kind::ReligionEthik, {std::nullopt, 9, std::nullopt, std::nullopt}));
            d.subjects.back().freiwillig = true;
        }) << QStringList{};
        QTest::newRow("Facharbeit in einem Grundfach")
            << Change([](Document &d) { d.facharbeit->fach = "Latein"; })
            << QStringList{
                   u"facharbeit.fach: „Latein“ ist kein Leistungsfach; die Facharbeit wird in einem Leistungsfach geschrieben"_s};
        // Three Leistungsfächer, Biologie and now Latein make five examination subjects. The last
        // value of Bll says whether it is brought in; the next row sets it to false and is valid
        // with the same five.
        QTest::newRow("BLL bei fünf Prüfungsfächern")
            << Change([](Document &d) {
                   named(d, "Latein").examination = Examination{{}, 7};
                   d.bll = Bll{"Chemie", 12, true};
               })
            << QStringList{
                   u"bll.eingebracht: bei fünf Prüfungsfächern kann keine besondere Lernleistung eingebracht werden (§ 12 Abs. 2 AbiPrO)"_s};
        QTest::newRow("BLL nicht eingebracht bei fünf ist erlaubt") << Change([](Document &d) {
            named(d, "Latein").examination = Examination{{}, 7};
            d.bll = Bll{"Chemie", 12, false};
        }) << QStringList{};
        // Englisch, Deutsch, Latein and Musik: neither profile (no Mathematik, no social science).
        QTest::newRow("kein Prüfungsprofil")
            << Change([](Document &d) {
                   // Geschichte has to lose both the flag and its written result, since a written
                   // result in a Grundfach is an error by itself. The Facharbeit can stay in
                   // Deutsch, which is still a Leistungsfach, so only the profile error remains.
                   named(d, "Geschichte").leistungsfach = false;
                   named(d, "Geschichte").examination.reset();
                   named(d, "Latein").leistungsfach = true;
                   named(d, "Latein").examination = Examination{8, {}};
                   named(d, "Biologie").examination.reset();
                   named(d, "Musik").examination = Examination{{}, 9};
               })
            << QStringList{
                   u"faecher: die Prüfungsfächer „Englisch“, „Deutsch“, „Musik“ und „Latein“ decken kein Prüfungsprofil ab (§ 13 Abs. 1 AbiPrO): dem mathematisch-naturwissenschaftlichen fehlen Mathematik, eine Naturwissenschaft oder Informatik und ein gesellschaftswissenschaftliches Fach oder Religion/Ethik, dem sprachlichen fehlen ein gesellschaftswissenschaftliches Fach oder Religion/Ethik und Mathematik oder eine Naturwissenschaft"_s};
        // Englisch, Deutsch, Geschichte and Musik: the sprachliche Profil lacks one subject only.
        QTest::newRow("kein Prüfungsprofil, dem sprachlichen fehlt eines")
            << Change([](Document &d) {
                   // Only the oral subject is exchanged. Without Biologie no subject is left for
                   // mathematics or science, and Musik fills no gap in either profile.
                   named(d, "Biologie").examination.reset();
                   named(d, "Musik").examination = Examination{{}, 9};
               })
            << QStringList{
                   u"faecher: die Prüfungsfächer „Englisch“, „Deutsch“, „Geschichte“ und „Musik“ decken kein Prüfungsprofil ab (§ 13 Abs. 1 AbiPrO): dem mathematisch-naturwissenschaftlichen fehlen Mathematik und eine Naturwissenschaft oder Informatik, dem sprachlichen fehlt Mathematik oder eine Naturwissenschaft"_s};
        // Mathematik, Informatik (for the science), Religion (for the social science), Englisch.
        QTest::newRow("mathematisch-naturwissenschaftlich mit Informatik und Religion") << Change([](Document &d) {
            for (const char *name : {"Deutsch", "Geschichte"}) {
                named(d, name).leistungsfach = false;
                named(d, name).examination.reset();
            }
            for (const char *name : {"Mathematik", "Informatik"}) {
                named(d, name).leistungsfach = true;
                named(d, name).examination = Examination{8, {}};
            }
            named(d, "Biologie").examination.reset();
            named(d, "ev. Religion").examination = Examination{{}, 9};
            // The Facharbeit of the example is in Deutsch, which is no longer a Leistungsfach
            // here. It has to move, or the row would report that instead of being valid.
            d.facharbeit->fach = "Mathematik";
        }) << QStringList{};
    }

    // Checks the same errors twice, first from validate() on the changed document and then from
    // loading its JSON. Both ways must agree, so a document read from a file is judged like one
    // held in memory.
    void invalid()
    {
        QFETCH(Change, change);
        QFETCH(QStringList, errors);
        Document d = examplePupil(Rules::Bis2026);
        change(d);
        QCOMPARE(qt(validate(d)), errors);
        const LoadResult r = loadDocument(json(d));
        // This is the difference from malformed(): breaking a rule must not cost the user the
        // document, which comes back complete and equal to the one written.
        QVERIFY(r.document);
        QCOMPARE(*r.document, d);
        QCOMPARE(qt(r.errors), errors);
        QCOMPARE(r.valid(), errors.isEmpty());
    }

    // Compares the output byte for byte, including indentation, key order and the final line
    // break. Two subjects are enough to show the comma between entries and its absence after the
    // last; that such a document breaks the rules does not matter to json().
    void exactForm()
    {
        Document d = examplePupil(Rules::Bis2026);
        d.subjects.resize(2);
        d.bemerkung = "Zeile 1\nZeile \"2\"";
        d.bll = Bll{"Chemie", 13, false};
        QCOMPARE(json(d),
            QByteArray("{\n"
                       "  \"format\": \"zensoria-mss2014\",\n"
                       "  \"version\": 1,\n"
                       "  \"name\": \"Beispiel\",\n"
                       "  \"bemerkung\": \"Zeile 1\\nZeile \\\"2\\\"\",\n"
                       "  \"faecher\": [\n"
                       "    {\n"
                       "      \"name\": \"Englisch\",\n"
                       "      \"art\": \"fremdsprache\",\n"
                       "      \"leistungsfach\": true,\n"
                       "      \"freiwillig\": false,\n"
                       "      \"halbjahre\": [8, 6, 10, 10],\n"
                       "      \"pruefung\": {\"schriftlich\": 9, \"muendlich\": null}\n"
                       "    },\n"
                       "    {\n"
                       "      \"name\": \"Deutsch\",\n"
                       "      \"art\": \"deutsch\",\n"
                       "      \"leistungsfach\": true,\n"
                       "      \"freiwillig\": false,\n"
                       "      \"halbjahre\": [11, 8, 10, 9],\n"
                       "      \"pruefung\": {\"schriftlich\": 10, \"muendlich\": null}\n"
                       "    }\n"
                       "  ],\n"
                       "  \"facharbeit\": {\"fach\": \"Deutsch\", \"punkte\": 13},\n"
                       "  \"bll\": {\"fach\": \"Chemie\", \"punkte\": 13, \"eingebracht\": false}\n"
                       "}\n"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<int>("rules");
        QTest::addColumn<Change>("change");
        QTest::newRow("Beispiel bis 2026") << int(Rules::Bis2026) << Change([](Document &) {});
        QTest::newRow("Beispiel ab 2027") << int(Rules::Ab2027) << Change([](Document &) {});
        // Collects values that are easily lost in writing: characters that need escaping, a
        // control character, one outside the 16-bit range, and a grade of 0 next to semesters
        // without a grade. 0 must not turn into null, nor null into 0.
        QTest::newRow("alle Angaben") << int(Rules::Ab2027) << Change([](Document &d) {
            d.bemerkung = "Tab\tund \\ und \x01 und 😀";
            d.name = "Anna \"Ann\" <Muster> & Söhne";
            named(d, "Latein").freiwillig = true;
            named(d, "Informatik").semesters = {std::nullopt, 0, std::nullopt, 15};
            d.facharbeit.reset();
            d.bll = Bll{"Chemie", 0, true};
        });
        // Leaves only two Leistungsfächer, so the document breaks the rules. Writing and reading
        // must still keep it exactly, and for that reason roundTrip() asks for a document but not
        // for valid().
        QTest::newRow("Eingabefehler bleiben erhalten") << int(Rules::Bis2026) << Change([](Document &d) {
            d.subjects.pop_back();
            named(d, "Englisch").leistungsfach = false;
        });
    }

    void roundTrip()
    {
        QFETCH(int, rules);
        QFETCH(Change, change);
        Document d = examplePupil(Rules(rules));
        change(d);
        const QByteArray text = json(d);
        const LoadResult r = loadDocument(text);
        QVERIFY2(r.document, qPrintable(qt(r.errors).join(u"; "_s)));
        QCOMPARE(*r.document, d);
        // Writing the loaded document again must give the same bytes. The comparison before would
        // miss a difference in the text that reading evens out.
        QCOMPARE(json(*r.document), text);
        QCOMPARE(r.format, std::optional<Rules>(Rules(rules)));
    }

    // Missing optional keys take their defaults.
    void defaults()
    {
        // Only name, art and halbjahre are given for the subject, and the one subject does not
        // make a valid document. The test therefore looks at the document and never asks for
        // valid().
        const QByteArray text = R"({"format":"zensoria-mss2027","version":1,"name":"N",
            "faecher":[{"name":"A","art":"sport","halbjahre":[null,1,2,3]}],
            "bll":{"fach":"Chemie","punkte":4}})";
        const LoadResult r = loadDocument(text);
        QVERIFY(r.document);
        QCOMPARE(r.document->rules, Rules::Ab2027);
        QVERIFY(!r.document->bemerkung);
        const Subject &s = r.document->subjects.front();
        QVERIFY(!s.leistungsfach);
        QVERIFY(!s.freiwillig);
        QVERIFY(!s.examination);
        QVERIFY(!r.document->facharbeit);
        // The one default that is true: a bll without "eingebracht" counts as brought in, whereas
        // the flags of a subject default to false.
        QVERIFY(r.document->bll->eingebracht);
    }

    // Goes through a real file with an umlaut in its name. As valid() is required, the example
    // pupil must also satisfy the rules from 2027 on.
    void saveAndLoadFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"schüler.json"_s);
        const Document d = examplePupil(Rules::Ab2027);
        batch::saveDocument(d, path);
        const LoadResult r = batch::loadDocumentFile(path);
        QVERIFY(r.valid());
        QCOMPARE(*r.document, d);
    }

    // A failed save leaves the old file as it was.
    void failedSaveKeepsOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"a.json"_s);
        writeFile(path, "alt");
        // Makes only the commit step fail, so the steps before it run as usual. This is the moment
        // when new content is already written but must not yet have replaced the old file.
        setFileFaultHook([](FileStep step, const QString &) { return step == FileStep::Commit; });
        try {
            batch::saveDocument(examplePupil(Rules::Bis2026), path);
            QFAIL("saving did not fail");
        } catch (const Failure &f) {
            QCOMPARE(f.text(),
                u"Die Datei „%1“ konnte nicht gespeichert werden: beim Zugriff auf den Datenträger ist ein Ein-/Ausgabefehler aufgetreten"_s
                    .arg(path));
        }
        // Reads the file with a plain QFile, which the hook does not touch, so the check sees what
        // is really on the disk.
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("alt"));
    }

    void unreadableFiles()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath(u"fehlt.json"_s);
        QCOMPARE(qt(batch::loadDocumentFile(missing).errors),
            QStringList{u"Die Datei „%1“ konnte nicht geöffnet werden."_s.arg(missing)});
        QCOMPARE(qt(batch::loadDocumentFile(dir.path()).errors),
            QStringList{u"Die Datei „%1“ konnte nicht geöffnet werden."_s.arg(dir.path())});
        const QString big = dir.filePath(u"gross.json"_s);
        // One byte above the limit and nothing but spaces. The size has to be reported, although
        // blank content as such would be called an empty file.
        writeFile(big, QByteArray(int(kMaxFileSize) + 1, ' '));
        QCOMPARE(qt(batch::loadDocumentFile(big).errors),
            QStringList{
                u"Die Datei ist größer als 1 MiB (1.048.576 Bytes) und damit kein Datensatz dieses Programms."_s});
        const QString path = dir.filePath(u"a.json"_s);
        writeFile(path, exampleJson());
        // The file exists and can be opened, and only reading fails, which has a message of its
        // own. The hook is set last so that it does not disturb the cases above.
        setFileFaultHook([](FileStep step, const QString &) { return step == FileStep::Read; });
        QCOMPARE(qt(batch::loadDocumentFile(path).errors),
            QStringList{u"Die Datei „%1“ konnte nicht gelesen werden."_s.arg(path)});
    }

    // Ours by content: a JSON object with one of our formats, or a broken one naming it.
    void detect_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("rules"); // -1: not ours
        QTest::newRow("bis 2026") << exampleJson(Rules::Bis2026) << int(Rules::Bis2026);
        QTest::newRow("ab 2027") << exampleJson(Rules::Ab2027) << int(Rules::Ab2027);
        QTest::newRow("mit BOM und Leerraum") << "\xEF\xBB\xBF \n" + exampleJson(Rules::Ab2027) << int(Rules::Ab2027);
        // The same surplus comma makes loading fail in malformed_data(). Detection must still
        // recognise the file as ours, so that its error can be shown instead of the file being
        // taken for something foreign.
        QTest::newRow("kaputtes JSON mit Format")
            << replaced(exampleJson(), "\"bll\": null", "\"bll\": null,") << int(Rules::Bis2026);
        QTest::newRow("zu groß, aber mit Format") << replaced(exampleJson(Rules::Ab2027), "\"bemerkung\": null",
            "\"bemerkung\": \"" + QByteArray(int(kMaxFileSize), 'x') + '"')
                                                  << int(Rules::Ab2027);
        QTest::newRow("anderes Format") << QByteArray(R"({"format": "zensoria-mss2015"})") << -1;
        QTest::newRow("ohne Format") << QByteArray(R"({"version": 1})") << -1;
        // The name of the format occurs only inside another value, so searching the bytes for it
        // would give a wrong match. The list in the next row has the key, but not in the outermost
        // object.
        QTest::newRow("Format im Text, nicht als Schlüssel")
            << QByteArray(R"({"name": "format zensoria-mss2014"})") << -1;
        QTest::newRow("Liste") << QByteArray(R"([{"format": "zensoria-mss2014"}])") << -1;
        QTest::newRow("Datensatz der 840 Punkte") << QByteArray(424, '\x05') << -1;
        QTest::newRow("leer") << QByteArray() << -1;
    }

    void detect()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, rules);
        // Both branches name the optional type so that they agree: a negative number becomes an
        // empty result, any other the rule set it was cast from.
        QCOMPARE(detectFormat(bytes), rules < 0 ? std::optional<Rules>() : std::optional<Rules>(Rules(rules)));
    }

    // Converting keeps every entry and only changes the rules.
    void convertKeepsEntries()
    {
        const Document d = examplePupil(Rules::Bis2026);
        const Document c = convert(d, Rules::Ab2027);
        QCOMPARE(c.rules, Rules::Ab2027);
        Document back = convert(c, Rules::Bis2026);
        // Going to the new rules and back must give an equal document, so nothing may be dropped
        // or adjusted on the way in either direction.
        QCOMPARE(back, d);
        QVERIFY(json(c).startsWith("{\n  \"format\": \"zensoria-mss2027\",\n"));
        // Compares the two texts from the key "version" to the end. Together with the check above,
        // this leaves the format line as the only difference between them.
        QCOMPARE(json(c).mid(json(c).indexOf("\"version\"")), json(d).mid(json(d).indexOf("\"version\"")));
    }
};

// Starts the tests with a QCoreApplication, so no display is needed. The moc file is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestFile)
#include "tst_abipro2010_file.moc"
