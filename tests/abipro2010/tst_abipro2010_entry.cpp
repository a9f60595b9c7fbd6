// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil types into a points field, and the texts of the rules with the
// subject and the field in place of the keys of the document file.

#include "abipro2010/Document.h"
#include "abipro2010/EntryCheck.h"
#include "abipro2010/Validation.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria::abipro2010;

namespace {

// Tests the two ways text passes between pupil and core. Typed entries go through
// pointsEntryRefusal and pointsEntryValue, which must agree with each other; texts of the rules go
// through wordedForWindow, which swaps file keys for words. Both are checked against tables of
// expected strings, and the last test feeds the real output of validate into the rewording. The
// core works on UTF-8 std::string and the tables on QString, so values are converted on the way in
// and out.
std::string utf8(const QString &s)
{
    return s.toStdString();
}

// The way back from the core, so that its UTF-8 results can be compared with the QString columns.
QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

// The position is the index in faecher[n], so the expected texts depend on this order: 3 is
// Physik, 4 has no name, Englisch stands at both 2 and 5, and anything from 6 on lies past the
// end.
const std::vector<std::string> kNames{"Deutsch", "Mathematik", "Englisch", "Physik", "", "Englisch"};

} // namespace

// QtTest runs each private slot as a test and calls the slot of the same name plus _data first to
// fill its table. Renaming one of such a pair without the other leaves the test without its rows.
class TestEntryCheck : public QObject {
    Q_OBJECT

private slots:
    void pointsEntry_data();
    void pointsEntry();
    void worded_data();
    void worded();
    void everyTextOfTheRulesIsWorded();
};

// A row has one of three outcomes: a number with an empty refusal, -1 with an empty refusal (not
// taken), or -1 with a refusal text.
void TestEntryCheck::pointsEntry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");       // -1: no points
    QTest::addColumn<QString>("refusal"); // empty: accepted

    // The shared tail of the general refusal; each row puts the typed text in quotes before it.
    // The refusals for numbers out of range name the number without quotes.
    const QString noPoints = u" sind keine Punkte: erlaubt sind ganze Zahlen von 0 bis 15, leer heißt „nicht belegt“"_s;
    QTest::newRow("empty means nicht belegt") << u""_s << -1 << u""_s;
    QTest::newRow("spaces only mean nicht belegt") << u"   "_s << -1 << u""_s;
    // 0 is a real result and must not fall together with the empty entry, which gives -1.
    QTest::newRow("zero") << u"0"_s << 0 << u""_s;
    QTest::newRow("fifteen") << u"15"_s << 15 << u""_s;
    QTest::newRow("spaces around") << u" 7 "_s << 7 << u""_s;
    // The no-break space takes two bytes in UTF-8, so dropping single ASCII blanks would not be
    // enough here.
    QTest::newRow("tab and no-break space") << u"\t9\u00A0"_s << 9 << u""_s;
    QTest::newRow("leading zero as on a report") << u"09"_s << 9 << u""_s;
    // The value decides, not the number of digits: 00015 is 15, while 016 further down is refused
    // as 16 with its zero kept in the message.
    QTest::newRow("many leading zeros") << u"00015"_s << 15 << u""_s;
    QTest::newRow("sixteen") << u"16"_s << -1 << u"16 liegt nicht zwischen 0 und 15"_s;
    QTest::newRow("a hundred") << u"100"_s << -1 << u"100 liegt nicht zwischen 0 und 15"_s;
    // Twenty nines exceed even an unsigned 64-bit integer. The entry must still be called out of
    // range, not "no points", so a failed integer conversion alone cannot decide the wording.
    QTest::newRow("longer than any integer")
        << u"99999999999999999999"_s << -1 << u"99999999999999999999 liegt nicht zwischen 0 und 15"_s;
    QTest::newRow("zeros before sixteen") << u"016"_s << -1 << u"016 liegt nicht zwischen 0 und 15"_s;
    QTest::newRow("negative") << u"-1"_s << -1 << u"-1 liegt nicht zwischen 0 und 15"_s;
    // Numerically this equals 0, yet the minus sign alone gets it refused, and with the range
    // text. A plus sign, as in "+7", leads to the general text instead.
    QTest::newRow("negative zero is no entry") << u"-0"_s << -1 << u"-0 liegt nicht zwischen 0 und 15"_s;
    QTest::newRow("a letter") << u"x"_s << -1 << u"„x“"_s + noPoints;
    QTest::newRow("a grade instead of points") << u"2+"_s << -1 << u"„2+“"_s + noPoints;
    QTest::newRow("a sign before") << u"+7"_s << -1 << u"„+7“"_s + noPoints;
    QTest::newRow("a lone minus") << u"-"_s << -1 << u"„-“"_s + noPoints;
    QTest::newRow("space inside") << u"1 5"_s << -1 << u"„1 5“"_s + noPoints;
    // U+FF17 is a full-width 7, a digit by Unicode; only the ASCII digits count as points.
    QTest::newRow("digits of another script") << u"\uFF17"_s << -1 << u"„\uFF17“"_s + noPoints;
    // Digits on both sides of a comma or point get their own hint, even when the value is whole as
    // in 12.0. A comma alone falls back to the general text.
    QTest::newRow("decimal comma") << u"7,5"_s << -1
                                   << u"„7,5“ sind keine Punkte: Punkte sind ganze Zahlen von 0 bis 15, ohne Komma"_s;
    QTest::newRow("decimal point") << u"12.0"_s << -1
                                   << u"„12.0“ sind keine Punkte: Punkte sind ganze Zahlen von 0 bis 15, ohne Komma"_s;
    QTest::newRow("a comma alone") << u","_s << -1 << u"„,“"_s + noPoints;
    // Each ä takes two bytes in UTF-8, so a cut counted in bytes could split one; the expected
    // text ends with a whole ä before the ellipsis.
    QTest::newRow("long text is cut at a character")
        << u"ääääääääääääääääääääää"_s << -1 << u"„ääääääääääääääääääää…“"_s + noPoints;
}

// Asks for refusal and value in separate calls on the same text, then checks that the two answers
// fit together.
void TestEntryCheck::pointsEntry()
{
    QFETCH(QString, typed);
    QFETCH(int, value);
    QFETCH(QString, refusal);
    const std::optional<std::string> reason = pointsEntryRefusal(utf8(typed));
    // No reason becomes a null QString, which compares equal to the empty string of the row.
    QCOMPARE(reason ? text(*reason) : QString(), refusal);
    // The window and the page speak of the one entry; the rest is the same.
    const std::optional<std::string> inWindow = pointsEntryRefusal(utf8(typed), EntryWording::Window);
    // Only the general and the decimal refusals contain this phrase: „x“ sind keine Punkte becomes
    // „x“ ist keine Punktzahl. Range refusals and empty ones pass through unchanged, so both
    // wordings must agree there. The replacement works in place, hence the copy.
    QCOMPARE(inWindow ? text(*inWindow) : QString(),
        QString(refusal).replace(u" sind keine Punkte: "_s, u" ist keine Punktzahl: "_s));
    const std::optional<int> points = pointsEntryValue(utf8(typed));
    // -1 stands both for a refused entry and for one left empty; the refusal compared above tells
    // them apart.
    QCOMPARE(points.value_or(-1), value);
    // Accepted or not, and every number in the end is a number of points.
    QVERIFY(!(reason && points));
    // Holds independently of the table: a row expecting 16 by mistake would pass the comparison
    // and still fail here.
    if (points)
        QVERIFY(*points >= 0 && *points <= 15);
}

// A core text starts with a path up to its first colon. The path turns into the subject's name and
// a field label, while the sentence after it changes only where it contains keys itself.
void TestEntryCheck::worded_data()
{
    QTest::addColumn<QString>("core");
    QTest::addColumn<QString>("window");

    // Semester indexes 0 to 3 become 11/2, 12/1, 12/2 and 13, so index 1 is 12/1.
    QTest::newRow("a semester") << u"faecher[0].halbjahre[1]: 16 liegt nicht zwischen 0 und 15"_s
                                << u"Deutsch, 12/1: 16 liegt nicht zwischen 0 und 15"_s;
    QTest::newRow("the last semester") << u"faecher[3].halbjahre[3]: 17 liegt nicht zwischen 0 und 15"_s
                                       << u"Physik, 13: 17 liegt nicht zwischen 0 und 15"_s;
    QTest::newRow("the first semester") << u"faecher[1].halbjahre[0]: -2 liegt nicht zwischen 0 und 15"_s
                                        << u"Mathematik, 11/2: -2 liegt nicht zwischen 0 und 15"_s;
    // Without an index the text concerns all semesters, and only the subject is named.
    QTest::newRow("all semesters")
        << u"faecher[3].halbjahre: ein Leistungsfach muss in allen vier Halbjahren belegt sein (§ 10 Abs. 2 Nr. 2 AbiPrO)"_s
        << u"Physik: ein Leistungsfach muss in allen vier Halbjahren belegt sein (§ 10 Abs. 2 Nr. 2 AbiPrO)"_s;
    QTest::newRow("written examination")
        << u"faecher[1].pruefung.schriftlich: ein Leistungsfach wird schriftlich geprüft; das Ergebnis fehlt"_s
        << u"Mathematik, schriftliche Prüfung: ein Leistungsfach wird schriftlich geprüft; das Ergebnis fehlt"_s;
    // Englisch occurs twice in kNames, so the name alone would be ambiguous and the row is added:
    // index 2 is Zeile 3.
    QTest::newRow("oral examination") << u"faecher[2].pruefung.muendlich: 20 liegt nicht zwischen 0 und 15"_s
                                      << u"Englisch in Zeile 3, mündliche Prüfung: 20 liegt nicht zwischen 0 und 15"_s;
    // Here the sentence changes too: muendlich gets its umlaut, and the mention of null, which
    // means something only in the file, is dropped.
    QTest::newRow("examination without result")
        << u"faecher[0].pruefung: mindestens ein Ergebnis (schriftlich oder muendlich) erwartet, sonst null"_s
        << u"Deutsch, Prüfung: mindestens ein Ergebnis (schriftlich oder mündlich) erwartet"_s;
    QTest::newRow("freiwillig")
        << u"faecher[0].freiwillig: Deutsch kann nicht außerhalb der Pflichtstundenzahl belegt sein"_s
        << u"Deutsch, freiwillig (f): Deutsch kann nicht außerhalb der Pflichtstundenzahl belegt sein"_s;
    // An empty name cannot identify the subject, so the row stands in for it: index 4 is Zeile 5.
    QTest::newRow("subject without a name")
        << u"faecher[4].name: darf nicht leer sein"_s << u"Fach in Zeile 5, Name: darf nicht leer sein"_s;
    // Two indexes in one text: the one in the path becomes Zeile 6, the one inside the sentence
    // Zeile 3.
    QTest::newRow("a name twice")
        << u"faecher[5].name: „Englisch“ steht schon in faecher[2]; jeder Fachname darf nur einmal vorkommen"_s
        << u"Englisch in Zeile 6, Name: „Englisch“ steht schon in Zeile 3; jeder Fachname darf nur einmal vorkommen"_s;
    // Index 11 lies past the six names; the lookup must not read there and gives the row number
    // alone.
    QTest::newRow("a row beyond the names") << u"faecher[11].halbjahre[2]: 16 liegt nicht zwischen 0 und 15"_s
                                            << u"Fach in Zeile 12, 12/2: 16 liegt nicht zwischen 0 und 15"_s;
    // Names quoted in the sentence are kept as they stand: „Religion“ is not even in kNames.
    QTest::newRow("two of Religion/Ethik")
        << u"faecher[3].halbjahre[2]: „Religion“ und „Physik“ sind beide im Halbjahr 12/2 innerhalb der Pflichtstundenzahl belegt; es zählt nur ein Religions- oder Ethikfach je Halbjahr"_s
        << u"Physik, 12/2: „Religion“ und „Physik“ sind beide im Halbjahr 12/2 innerhalb der Pflichtstundenzahl belegt; es zählt nur ein Religions- oder Ethikfach je Halbjahr"_s;
    QTest::newRow("pupil's name") << u"name: darf nicht leer sein"_s << u"Name: darf nicht leer sein"_s;
    // The sentence itself is replaced here, whereas the next rows with the same path keep theirs
    // apart from keys.
    QTest::newRow("no subjects") << u"faecher: eine nicht leere Liste von Fächern erwartet"_s
                                 << u"Fächer: noch ist kein Fach eingetragen"_s;
    QTest::newRow("three Leistungsfächer") << u"faecher: genau 3 Leistungsfächer erwartet, angegeben sind 2"_s
                                           << u"Fächer: genau 3 Leistungsfächer erwartet, angegeben sind 2"_s;
    QTest::newRow("one Deutsch") << u"faecher: genau ein Fach der Art „deutsch“ erwartet, angegeben sind 0"_s
                                 << u"Fächer: genau ein Fach der Art Deutsch erwartet, angegeben sind 0"_s;
    QTest::newRow("one Mathematik") << u"faecher: genau ein Fach der Art „mathematik“ erwartet, angegeben sind 2"_s
                                    << u"Fächer: genau ein Fach der Art Mathematik erwartet, angegeben sind 2"_s;
    QTest::newRow("oral subjects")
        << u"faecher: 1 oder 2 mündliche Prüfungsfächer (Grundfächer mit „muendlich“) erwartet, angegeben sind 3"_s
        << u"Fächer: 1 oder 2 mündliche Prüfungsfächer (Grundfächer mit mündlicher Prüfung) erwartet, angegeben sind 3"_s;
    QTest::newRow("Facharbeit subject")
        << u"facharbeit.fach: „Physik“ ist kein Leistungsfach; die Facharbeit wird in einem Leistungsfach geschrieben"_s
        << u"Facharbeit, Fach: „Physik“ ist kein Leistungsfach; die Facharbeit wird in einem Leistungsfach geschrieben"_s;
    QTest::newRow("Facharbeit points") << u"facharbeit.punkte: 16 liegt nicht zwischen 0 und 15"_s
                                       << u"Facharbeit, Punkte: 16 liegt nicht zwischen 0 und 15"_s;
    QTest::newRow("BLL subject") << u"bll.fach: darf nicht leer sein"_s
                                 << u"Besondere Lernleistung, Fach: darf nicht leer sein"_s;
    QTest::newRow("BLL points") << u"bll.punkte: -1 liegt nicht zwischen 0 und 15"_s
                                << u"Besondere Lernleistung, Punkte: -1 liegt nicht zwischen 0 und 15"_s;
    QTest::newRow("BLL brought in")
        << u"bll.eingebracht: bei fünf Prüfungsfächern kann keine besondere Lernleistung eingebracht werden (§ 12 Abs. 2 AbiPrO)"_s
        << u"Besondere Lernleistung, eingebracht: bei fünf Prüfungsfächern kann keine besondere Lernleistung eingebracht werden (§ 12 Abs. 2 AbiPrO)"_s;
    // Texts that name no place of a subject, Facharbeit or BLL stay as they are.
    QTest::newRow("a sentence") << u"Die Datei ist kein gültiges JSON: unerwartetes Zeichen (Zeile 1, Spalte 2)."_s
                                << u"Die Datei ist kein gültiges JSON: unerwartetes Zeichen (Zeile 1, Spalte 2)."_s;
    QTest::newRow("an unknown key") << u"format: fehlt"_s << u"format: fehlt"_s;
    // The subject could be resolved, but the field has no label, so the whole text stays instead
    // of being half reworded.
    QTest::newRow("an unknown field of a subject")
        << u"faecher[0].bemerkung: unbekannter Schlüssel"_s << u"faecher[0].bemerkung: unbekannter Schlüssel"_s;
    // Index 4 would be a fifth semester, for which there is no label.
    QTest::newRow("a semester past the fourth") << u"faecher[0].halbjahre[4]: 3 liegt nicht zwischen 0 und 15"_s
                                                << u"faecher[0].halbjahre[4]: 3 liegt nicht zwischen 0 und 15"_s;
    // The search for the closing bracket finds none, and the text must come back whole.
    QTest::newRow("an index on the list of subjects missing its end")
        << u"faecher[0: darf nicht leer sein"_s << u"faecher[0: darf nicht leer sein"_s;
    // A known field is not enough: without a colon nothing marks the end of the path.
    QTest::newRow("no colon") << u"faecher[0].name"_s << u"faecher[0].name"_s;
    QTest::newRow("empty") << u""_s << u""_s;
}

void TestEntryCheck::worded()
{
    QFETCH(QString, core);
    QFETCH(QString, window);
    QCOMPARE(text(wordedForWindow(utf8(core), kNames)), window);
}

// Every text the rules give for a document of many faults comes out without
// a key of the document file.
void TestEntryCheck::everyTextOfTheRulesIsWorded()
{
    // Collects many faults in one document, among them points outside 0 to 15, empty names,
    // Deutsch twice and only one Leistungsfach.
    Document d;
    d.name = " ";
    auto subject = [](const std::string &name, Kind kind) {
        Subject s;
        s.name = name;
        s.kind = kind;
        return s;
    };
    Subject deutsch = subject("Deutsch", Kind::Deutsch);
    deutsch.freiwillig = true;
    deutsch.leistungsfach = true;
    deutsch.semesters = {16, 10, std::nullopt, -1};
    Subject second = subject("Deutsch", Kind::Deutsch);
    // An examination that is present but holds no result, which is not the same as having none.
    second.examination = Examination{std::nullopt, std::nullopt};
    Subject religion = subject("Religion", Kind::ReligionEthik);
    religion.semesters = {8, 8, 8, 8};
    religion.examination = Examination{20, 3};
    // Taken in the same four semesters as Religion, so the two clash in each of them.
    Subject ethik = subject("", Kind::ReligionEthik);
    ethik.semesters = {8, 8, 8, 8};
    d.subjects = {deutsch, second, religion, ethik};
    // Chemie is not among the four subjects, and 16 is over the limit.
    d.facharbeit = Facharbeit{"Chemie", 16};
    d.bll = Bll{"", -3, true};
    // Same order as d.subjects, because the indexes in the messages refer to positions there.
    std::vector<std::string> names;
    for (const Subject &s : d.subjects)
        names.push_back(s.name);

    const Texts errors = validate(d);
    // Keeps the loop below from passing on next to nothing: at least 13 texts must come, which a
    // check stopping at its first fault would not deliver.
    QVERIFY(errors.size() > 12);
    for (const std::string &error : errors) {
        const QString worded = text(wordedForWindow(error, names));
        // The search is case-sensitive, and quotes, dots and colons narrow some keys to their form
        // in the file: "name:" is caught while the label "Name:" is allowed, and "facharbeit."
        // does not match "Facharbeit, Punkte".
        for (const QString &key : {u"faecher"_s, u"halbjahre"_s, u"pruefung"_s, u"muendlich“"_s, u"„deutsch"_s,
                 u"„mathematik"_s, u"facharbeit."_s, u"bll."_s, u"null"_s, u"name:"_s})
            QVERIFY2(!worded.contains(key), qPrintable(worded));
    }
}

// Starts the tests with a QCoreApplication and no GUI. The class with Q_OBJECT is declared in this
// .cpp, so its moc output has to be included after it.
QTEST_GUILESS_MAIN(TestEntryCheck)
#include "tst_abipro2010_entry.moc"
