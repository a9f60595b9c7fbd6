// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetFixture.h"

#include "base/qt/Failure.h"
#include "mss840/storage/DataFile.h"
#include "mss840/storage/Notendatensatz.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::mss840;
using fixture::difference;
using fixture::snapshot;
using Kind = ScriptedDialogs::Kind;

namespace {

// Compared word for word with the logged dialog texts, so a changed wording in the load breaks
// these tests. Only files refused as a whole bring this message; repaired ones bring the two input
// messages below.
const QString kLoadError = u"Die Datei konnte nicht geladen werden! Bitte überprüfen Sie den Pfad"_s;
// Expected once for each cell whose stored byte is above 15; such a cell ends up as 0.
const QString kPointsMessage = u"Falsche Eingabe, bitte geben Sie noch mal eine richtige MSS-Note ein!"_s;
// Expected when the stored combination is outside 1..27; EKN then shows 1.
const QString kNumberMessage = u"Falsche Eingabe, bitte geben Sie noch mal eine richtige Kombinationsnummer ein!"_s;
const QString kAsk = u"Datei schon vorhanden. Soll sie überschrieben werden?"_s;

// The record of the filled fixture sheet, saved through the program.
QByteArray savedFixture(const QString &path)
{
    // A save over an existing file asks first, so the file is removed to let this one go through
    // without a question.
    QFile::remove(path);
    ScriptedDialogs d;
    Notenblatt s(d);
    fixture::fill(s);
    // The path has to be in EADD before the save, because Pspeichern takes its target from that
    // field. It also means the returned record carries this path in its own EADD bytes.
    s.setText(u"EADD"_s, path);
    fixture::tell(s, Pspeichern(s));
    return fixture::readAll(path);
}

// Names of the text fields that the record stores, row by row: the name field, then its four
// semester cells. The two radio groups are left out, since they hold a choice and no text; the
// round trip checks them separately.
QStringList storedFields()
{
    QStringList names;
    for (const char16_t *row : kRows) {
        const QString prefix = QString::fromUtf16(row);
        // The ELK rows keep their name in a field with an N at the end, such as ELK1N, while the
        // name field of the other rows is the bare prefix, such as EGK1. The cells use the bare
        // prefix in both cases.
        names << (prefix.startsWith(u"ELK") ? prefix + u'N' : prefix);
        for (int s = 1; s <= 4; ++s)
            names << cellName(prefix, s);
    }
    // The fields behind the course rows, in the order of their bytes 385 to 421.
    names << u"EALK1"_s << u"EALK2"_s << u"EALK3"_s << u"EAGK4"_s << u"EBLL"_s << u"EADD"_s << u"EKN"_s;
    return names;
}

} // namespace

// Checks the 424-byte record from three sides: the bytes a sheet gives, what a load makes of good,
// odd and refused files, and which dialogs appear on the way. Qt Test runs each test function once
// per row of the function of the same name ending in _data. The temporary folder is shared by the
// whole run, so a test that needs a file to be absent removes it first.
class TestNotendatensatz : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    // Qt Test runs this before the tests and skips them all if it fails, so no test has to ask
    // again whether the temporary folder exists.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Each field of the sheet has its own bytes in the record, and nothing
    // else moves when it changes; the load reads it back from there alone.
    void eachFieldHasItsOffset_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        const char *names[] = {
            "ELK1N", "ELK2N", "ELK3N", "EGK1", "EGK2", "EGK3", "EGK4", "EGK5", "EGK6", "EWK1", "EWK2"};
        const char *rows[] = {"ELK1", "ELK2", "ELK3", "EGK1", "EGK2", "EGK3", "EGK4", "EGK5", "EGK6", "EWK1", "EWK2"};
        // A course row takes 35 bytes: one length byte, 30 bytes of name and four bytes of points.
        // Eleven rows therefore end at 385, where the examination cells begin.
        const int blocks[] = {0, 35, 70, 105, 140, 175, 210, 245, 280, 315, 350};
        const char *semesters[] = {"_11_2", "_12_1", "_12_2", "_13"};
        for (int r = 0; r < 11; ++r) {
            // The expected bytes cover the whole name field of 31 bytes: length 2, the two
            // characters in one byte each (ä is E4), then 28 zeros. A leftover of an earlier name
            // would show up in those zeros.
            QTest::addRow("%s", names[r]) << QString::fromLatin1(names[r]) << blocks[r] << u"Kä"_s
                                          << QByteArray("\x02K\xe4", 3) + QByteArray(28, '\0');
            for (int s = 0; s < 4; ++s) {
                const QString cell = QString::fromLatin1(rows[r]) + QString::fromLatin1(semesters[s]);
                // Points follow the name at block + 31, one byte per semester. EWK2_13 is 350 + 31
                // + 3 = 384, the last byte before EALK1.
                QTest::addRow("%s", qPrintable(cell)) << cell << blocks[r] + 31 + s << u"13"_s << QByteArray("\x0d");
            }
        }
        QTest::newRow("EALK1") << u"EALK1"_s << 385 << u"14"_s << QByteArray("\x0e");
        QTest::newRow("EALK2") << u"EALK2"_s << 386 << u"14"_s << QByteArray("\x0e");
        QTest::newRow("EALK3") << u"EALK3"_s << 387 << u"14"_s << QByteArray("\x0e");
        QTest::newRow("EAGK4") << u"EAGK4"_s << 388 << u"14"_s << QByteArray("\x0e");
        QTest::newRow("EBLL") << u"EBLL"_s << 389 << u"14"_s << QByteArray("\x0e");
        // The path is stored like a name: a length byte and 30 characters, here 5 + 25 zeros after
        // the length. It fills 390 to 420, so EKN follows at 421.
        QTest::newRow("EADD") << u"EADD"_s << 390 << u"x.dat"_s << QByteArray("\x05x.dat") + QByteArray(25, '\0');
        QTest::newRow("EKN") << u"EKN"_s << 421 << u"19"_s << QByteArray("\x13");
        // An empty text marks a radio button for the test function, which checks it instead of
        // writing to it. The stored byte is the number of the button within its group, 3 for
        // RBLK3.
        QTest::newRow("RBLK3") << u"RBLK3"_s << 422 << QString() << QByteArray("\x03");
        QTest::newRow("RBGK5") << u"RBGK5"_s << 423 << QString() << QByteArray("\x05");
    }
    void eachFieldHasItsOffset()
    {
        QFETCH(QString, field);
        QFETCH(int, offset);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);

        ScriptedDialogs d;
        Notenblatt s(d);
        // Set before the combination is applied and again on the loading sheet, so that the
        // question about resetting the grades plays no part here.
        s.setChecked(u"NautoAus"_s, true);
        s.setText(u"EKN"_s, u"8"_s);
        // Combination 8 is applied before the first record is taken. Both records then share the
        // same starting state, and a difference can come only from the one field changed in
        // between.
        Pnummer(s);
        s.setText(u"EADD"_s, u"a"_s);
        const QByteArray before = record::toByteArray(record::fromSheet(s));
        QCOMPARE(before.size(), 424);

        if (text.isEmpty())
            s.setChecked(field, true);
        else
            s.setText(field, text);
        const QByteArray after = record::toByteArray(record::fromSheet(s));
        // Goes through the whole record and not just the field: inside the field the byte must be
        // the expected one, outside it must equal the byte before the change. With EKN, for
        // example, only byte 421 may move, from 8 to 19.
        for (int i = 0; i < 424; ++i) {
            const bool inField = i >= offset && i < offset + bytes.size();
            const char expected = inField ? bytes[i - offset] : before[i];
            QVERIFY2(after[i] == expected, qPrintable(u"byte %1"_s.arg(i)));
        }

        // The load finds the field at the same offset.
        Notenblatt loaded(d);
        loaded.setChecked(u"NautoAus"_s, true);
        loaded.setText(u"EADD"_s, path(u"offset.dat"_s));
        // The bytes are written directly and not through Pspeichern, so the load is tested against
        // the record alone. The path stored inside differs from the file name, which is what the
        // EADD case further down relies on.
        QVERIFY(fixture::writeAll(loaded.text(u"EADD"_s), after));
        fixture::tell(loaded, PLaden(loaded));
        if (text.isEmpty())
            QVERIFY(loaded.checked(field));
        else if (field == u"EADD")
            QCOMPARE(loaded.text(field), path(u"offset.dat"_s)); // the file just read, see below
        else
            QCOMPARE(loaded.text(field), text);
    }

    // Fills a sheet, saves it, loads it into a second sheet that is deliberately in another state,
    // and saves that one again. The second sheet matters: on a fresh one, a field that the load
    // forgot to reset would go unnoticed.
    void saveThenLoadBringsEveryFieldBack()
    {
        const QString file = path(u"roundtrip.dat"_s);
        ScriptedDialogs d;
        Notenblatt original(d);
        fixture::fill(original);
        original.setText(u"EADD"_s, file);
        QFile::remove(file);
        fixture::tell(original, Pspeichern(original));
        // The file was removed just before, so the log must hold the success message alone,
        // without the question about overwriting.
        QCOMPARE(d.log(), (QList<ScriptedDialogs::Entry>{{Kind::Message, u"Datei gespeichert"_s, {}}}));
        QCOMPARE(QFileInfo(file).size(), 424);

        // A sheet after an evaluation of another combination: shown results,
        // bold marks, CBBLL checked.
        ScriptedDialogs d2;
        Notenblatt s(d2);
        s.setChecked(u"NautoAus"_s, true);
        s.setText(u"EKN"_s, u"25"_s);
        // Combination 25 is really applied, not just typed, so the load has to replace what it
        // fixed and labelled with the state of combination 8.
        Pnummer(s);
        for (const char *ind : {"LLKqu", "LLKqup", "Lbest", "LGKp", "Lgrdurch", "Lprp", "LBLL", "Ldurchschnittp"})
            s.setShown(QString::fromLatin1(ind), true);
        s.setText(u"LGKp"_s, u"240"_s);
        s.setBold(u"EGK1_11_2"_s, true);
        s.setBold(u"EWK2_13"_s, true);
        s.setChecked(u"CBBLL"_s, true);
        s.setText(u"EADD"_s, file);
        fixture::tell(s, PLaden(s));
        QVERIFY(d2.log().isEmpty());

        // Names come back as text, numbers as numbers ("05" was stored as 5).
        for (const QString &name : storedFields()) {
            // Grade cells and EKN are compared by number, because a leading zero does not survive
            // one byte: "05" comes back as "5". Names and the path must match as text.
            if (s.field(name).rule == Rule::Change || name == u"EKN")
                QVERIFY2(s.value(name) == original.value(name), qPrintable(name));
            else
                QVERIFY2(s.text(name) == original.text(name), qPrintable(name));
        }
        QCOMPARE(s.text(u"EGK4_11_2"_s), u"5"_s);
        QCOMPARE(s.kombinationsnummer(), 8);
        QCOMPARE(s.checkedIn(u"RBLK", 3), 2);
        QCOMPARE(s.checkedIn(u"RBGK", 6), 3);
        // The repeats follow the names.
        QCOMPARE(s.text(u"LALK1"_s), u"Englisch"_s);
        QCOMPARE(s.text(u"RBGK2"_s), u"Physik"_s);
        // After a load the indicators of the earlier evaluation must be hidden again. The names
        // excepted by the condition are not checked for being hidden, and bold may remain on
        // indicators but on no other kind of field.
        for (const Field &f : s.fields()) {
            if (f.kind == FieldKind::Indicator && f.name.size() > 1 && f.name != u"Laabg" && f.name != u"LAGK4"
                && !f.name.startsWith(u"LLK") && !f.name.startsWith(u"LALK"))
                QVERIFY2(!f.shown, qPrintable(f.name));
            QVERIFY2(!f.bold || f.kind == FieldKind::Indicator, qPrintable(f.name));
        }
        // The text 240 set above must be gone too; hiding the indicator alone would leave the old
        // sum in it.
        QCOMPARE(s.text(u"LGKp"_s), u"0"_s);
        QVERIFY(!s.checked(u"CBBLL"_s));
        QVERIFY(!s.shown(u"EBLL"_s));
        // Saving the loaded sheet gives the same bytes.
        d2.answer(true);
        fixture::tell(s, Pspeichern(s));
        // Both sheets have the same path in EADD, so the comparison can include the path bytes.
        QCOMPARE(fixture::readAll(file), record::toByteArray(record::fromSheet(original)));
    }

    // The record has no byte of its own for CBBLL. The load derives the checkbox and the
    // visibility of EBLL from the points at offset 389: 9 shows and checks them, 0 does neither,
    // and 16 is first reduced to 0 and then treated like it.
    void bllPointsComeBackShownAndCounted_data()
    {
        QTest::addColumn<uint8_t>("stored");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("none") << uint8_t(0) << u"0"_s << false << QStringList();
        QTest::newRow("nine") << uint8_t(9) << u"9"_s << true << QStringList();
        QTest::newRow("fifteen") << uint8_t(15) << u"15"_s << true << QStringList();
        QTest::newRow("too many") << uint8_t(16) << u"0"_s << false << QStringList{kPointsMessage};
    }
    void bllPointsComeBackShownAndCounted()
    {
        QFETCH(uint8_t, stored);
        QFETCH(QString, text);
        QFETCH(bool, shown);
        QFETCH(QStringList, messages);
        const QString file = path(u"bll.dat"_s);
        QByteArray bytes = savedFixture(file);
        bytes[389] = char(stored);
        QVERIFY(fixture::writeAll(file, bytes));

        ScriptedDialogs d(true);
        Notenblatt s(d);
        s.setText(u"EADD"_s, file);
        s.setChecked(u"CBBLL"_s, !shown); // the load decides, not what was before
        // Leaves only what the load itself says in the log; checking CBBLL above happened before
        // it.
        d.clear();
        fixture::tell(s, PLaden(s));
        QCOMPARE(s.text(u"EBLL"_s), text);
        QCOMPARE(s.shown(u"EBLL"_s), shown);
        QCOMPARE(s.checked(u"CBBLL"_s), shown);
        QStringList said = d.texts();
        // NautoAus is not checked in this test, so the load may ask about resetting the grades.
        // That question is taken out, and only the messages on the points are compared.
        said.removeAll(u"Sie sind dabei eine neue Auswahl zu treffen, dabei werden die Daten "
                       "zurückgesetzt. Sollen auch die Noten zurückgesetzt werden?"_s);
        QCOMPARE(said, messages);
    }

    void savingOverAnExistingFileAsksFirst_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("no file: no question") << false << false << true;
        QTest::newRow("existing, No") << true << false << false;
        QTest::newRow("existing, Yes") << true << true << true;
    }
    void savingOverAnExistingFileAsksFirst()
    {
        QFETCH(bool, exists);
        QFETCH(bool, answer);
        QFETCH(bool, replaced);
        const QString file = path(u"overwrite.dat"_s);
        QFile::remove(file);
        // 33 bytes repeated 40 times make 1320, longer than the record. If a save wrote 424 bytes
        // over the start without shortening the file, the old tail would remain and the comparison
        // of the contents would fail.
        const QByteArray old = QByteArray("an older file of another length\r\n").repeated(40);
        if (exists)
            QVERIFY(fixture::writeAll(file, old));

        ScriptedDialogs d;
        d.answer(answer);
        Notenblatt s(d);
        fixture::fill(s);
        s.setText(u"EADD"_s, file);
        d.clear();
        d.answer(answer);
        fixture::tell(s, Pspeichern(s));

        QList<ScriptedDialogs::Entry> expected;
        if (exists)
            expected.append({Kind::Ask, kAsk, u"Überschreiben"_s});
        if (replaced)
            expected.append({Kind::Message, u"Datei gespeichert"_s, {}});
        QCOMPARE(d.log(), expected);
        // After a No the old bytes must still be there in full; after a Yes, or without a file
        // before, the file must be exactly the record of the sheet.
        QCOMPARE(fixture::readAll(file), replaced ? record::toByteArray(record::fromSheet(s)) : old);
        // Hidden files are listed as well, so a temporary file left beside the target under a
        // similar name would be found, after a refused save as well as after a completed one.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(u"overwrite"_s),
            QStringList{u"overwrite.dat"_s});
    }

    // Where no file can be written, the save ends in a failure that names the
    // path; "Datei gespeichert" never follows and nothing is left behind.
    void aSaveThatCannotWriteFailsLoudly_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder at the path") << u"folder"_s << u"Ordner"_s;
        QTest::newRow("missing folder") << u"missing/abi.dat"_s << u"existiert nicht"_s;
        QTest::newRow("empty path") << QString() << u"kein Dateiname"_s;
    }
    void aSaveThatCannotWriteFailsLoudly()
    {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        QVERIFY(QDir(m_dir.path()).mkpath(u"folder"_s));
        // An empty target stays empty. Passed through path() it would name the temporary folder
        // itself and test the folder case a second time.
        const QString file = target.isEmpty() ? QString() : path(target);
        ScriptedDialogs d;
        Notenblatt s(d);
        fixture::fill(s);
        s.setText(u"EADD"_s, file);
        d.clear();
        try {
            fixture::tell(s, Pspeichern(s));
            // Reached only if the save returned normally; QFAIL records the failure and leaves the
            // function.
            QFAIL("no failure");
        } catch (const Failure &f) {
            // The message must hold the path in German quotation marks. With the empty path this
            // looks for an empty pair of them.
            QVERIFY2(f.text().contains(u"„"_s + file + u"“"_s), qPrintable(f.text()));
            QVERIFY2(f.text().contains(reason), qPrintable(f.text()));
        }
        QVERIFY(d.log().isEmpty());
        QVERIFY(QFileInfo(path(u"folder"_s)).isDir());
        // The save must not create the folder that is missing on the way to the target, nor put
        // anything into the one that stands at the target.
        QVERIFY(!QFileInfo::exists(path(u"missing"_s)));
        QCOMPARE(QDir(path(u"folder"_s)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // Pairs a typed name with what a save and a load leave of it. The limit counts characters, and
    // each takes one byte in the record; a character that the code page lacks becomes a question
    // mark and still counts as one.
    void namesAreCutToThirtyCharacters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("loaded");
        const QString thirty = u"Ökonomie und Gesellschaft 123"_s;
        // The base text has 29 characters, so one more gives exactly 30 and two more give 31. The
        // check keeps the row names true if someone edits the text.
        QCOMPARE(thirty.size() + 1, 30);
        QTest::newRow("30") << thirty + u'4' << thirty + u'4';
        QTest::newRow("31") << thirty + u"45"_s << thirty + u'4';
        QTest::newRow("60") << (thirty + u'4').repeated(2) << thirty + u'4';
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("not in the code page") << u"Ωmega"_s << u"?mega"_s;
        QTest::newRow("in the code page beyond Latin-1") << u"„Šport“ 5 €"_s << u"„Šport“ 5 €"_s;
    }
    void namesAreCutToThirtyCharacters()
    {
        QFETCH(QString, name);
        QFETCH(QString, loaded);
        const QString file = path(u"names.dat"_s);
        QFile::remove(file);
        ScriptedDialogs d;
        Notenblatt s(d);
        fixture::fill(s);
        s.setText(u"EGK4"_s, name);
        s.setText(u"EADD"_s, file);
        fixture::tell(s, Pspeichern(s));
        const QByteArray bytes = fixture::readAll(file);
        const int length = std::min<int>(int(name.size()), 30);
        // EGK4 starts at 210 with its length byte. For 31 or 60 typed characters it must say 30,
        // the length after the cut, because a larger value would make the load refuse the file.
        QCOMPARE(int(uint8_t(bytes[210])), length);
        // What follows the text in the name field is zero.
        QCOMPARE(bytes.mid(210 + 1 + length, 30 - length), QByteArray(30 - length, '\0'));

        Notenblatt back(d);
        back.setChecked(u"NautoAus"_s, true);
        back.setText(u"EADD"_s, file);
        fixture::tell(back, PLaden(back));
        QCOMPARE(back.text(u"EGK4"_s), loaded);
        // RBGK4 repeats the name of EGK4 and must follow the loaded name, not the longer one that
        // was typed.
        QCOMPARE(back.text(u"RBGK4"_s), loaded);
    }

    // The record keeps 30 characters of the path, but the load keeps the path
    // it read from: a copy of a file, loaded and saved again, writes itself
    // and never the file it was copied from.
    void theStoredPathAndTheFullPath_data()
    {
        QTest::addColumn<QString>("savedAs");
        QTest::addColumn<QString>("loadedFrom");
        // This path has 50 characters. Its first 30 are "ein/sehr/langer/Ordnerpfad/für", which
        // names a folder, so a sheet that took its path from the record could not save to the
        // right file again.
        const QString deep = u"ein/sehr/langer/Ordnerpfad/für/die/Abiturnoten.dat"_s;
        QTest::newRow("short, same path") << u"a.dat"_s << u"a.dat"_s;
        QTest::newRow("short, copied elsewhere") << u"a.dat"_s << u"b.dat"_s;
        QTest::newRow("long, same path") << deep << deep;
        QTest::newRow("long, copied elsewhere") << deep << u"b.dat"_s;
        QTest::newRow("copied to a long path") << u"a.dat"_s << deep;
        QTest::newRow("not in the code page") << u"Ωmega.dat"_s << u"Ωmega.dat"_s;
        QTest::newRow("not in the code page, copied") << u"Ωmega.dat"_s << u"b.dat"_s;
    }
    void theStoredPathAndTheFullPath()
    {
        QFETCH(QString, savedAs);
        QFETCH(QString, loadedFrom);
        // Relative paths resolve against the current folder.
        const QString previous = QDir::currentPath();
        // Relative names keep "a.dat" within the 30 characters of the record; the full path of a
        // temporary folder could be longer and blur the difference between the short and the long
        // rows.
        QVERIFY(QDir::setCurrent(m_dir.path()));
        QDir().mkpath(QFileInfo(savedAs).path());
        QFile::remove(savedAs);
        QFile::remove(loadedFrom);

        ScriptedDialogs d;
        Notenblatt s(d);
        fixture::fill(s);
        s.setText(u"EADD"_s, savedAs);
        fixture::tell(s, Pspeichern(s));
        QCOMPARE(QFileInfo(savedAs).size(), 424); // written at the full path
        if (loadedFrom != savedAs)
            QVERIFY(QFile::copy(savedAs, loadedFrom));

        Notenblatt back(d);
        back.setChecked(u"NautoAus"_s, true);
        back.setText(u"EADD"_s, loadedFrom);
        fixture::tell(back, PLaden(back));
        // The path typed for the load wins over the one in the record, even where that one is
        // short and complete, as with a.dat copied to b.dat.
        QCOMPARE(back.text(u"EADD"_s), loadedFrom);

        // Another pupil's grades saved over the copy: the original stays as it was.
        QFile original(savedAs);
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray before = original.readAll();
        // Closed before the save and opened again after it, so the second reading sees whatever
        // file is at the path by then.
        original.close();
        // Adds one and wraps at 16, so the grade is sure to differ from the stored one and stays
        // in 0..15: 7 becomes 8, and 15 becomes 0.
        const int other = (back.value(u"ELK1_11_2"_s) + 1) % 16;
        back.setText(u"ELK1_11_2"_s, QString::number(other));
        d.answer(true);
        fixture::tell(back, Pspeichern(back));
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray after = original.readAll();
        original.close();
        QFile copy(loadedFrom);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        const QByteArray written = copy.readAll();
        // The current folder belongs to the whole process, so it is put back before the closing
        // comparisons, where a failure returns from the function at once.
        QDir::setCurrent(previous);
        QCOMPARE(written.at(31), char(other));
        // With one and the same path both readings come from the file just saved and must agree.
        // With a copy, the first file keeps its old bytes and only the copy has the new grade.
        if (loadedFrom == savedAs) {
            QCOMPARE(after, written);
        } else {
            QCOMPARE(after, before);
            QVERIFY(written != before);
        }
    }

    void theTypedCombinationIsStoredAndApplied()
    {
        const QString file = path(u"typed.dat"_s);
        QFile::remove(file);
        ScriptedDialogs d;
        Notenblatt s(d);
        fixture::fill(s);             // applies 8
        s.setText(u"EKN"_s, u"25"_s); // typed, not applied
        s.setText(u"EADD"_s, file);
        fixture::tell(s, Pspeichern(s));
        // The record takes the number from the text of EKN, not from the combination in force,
        // which is still 8 at this point.
        QCOMPARE(int(uint8_t(fixture::readAll(file)[421])), 25);

        Notenblatt back(d);
        back.setChecked(u"NautoAus"_s, true);
        back.setText(u"EADD"_s, file);
        fixture::tell(back, PLaden(back));
        QCOMPARE(back.text(u"EKN"_s), u"25"_s);
        // The load applies the number it finds: 25 is now in force in the new sheet, and the label
        // of the first group comes from it.
        QCOMPARE(back.kombinationsnummer(), 25);
        QCOMPARE(back.text(u"LLK1N"_s), u"Naturwissenschaft"_s);
        // Combination 25 enables only RBLK3 and fixes it; the stored choice 2 is checked over it.
        QVERIFY(!back.enabled(u"RBLK2"_s));
        QCOMPARE(back.checkedIn(u"RBLK", 3), 2);
        // Names come from the file, not from the combination.
        QCOMPARE(back.text(u"ELK1N"_s), u"Englisch"_s);
    }

    // A choice byte outside its group leaves what the combination fixed.
    void choicesOutsideTheirGroupChangeNothing_data()
    {
        QTest::addColumn<uint8_t>("combination");
        QTest::addColumn<uint8_t>("lk");
        QTest::addColumn<uint8_t>("gk");
        QTest::addColumn<int>("checkedLk");
        QTest::addColumn<int>("checkedGk");
        QTest::newRow("none stored, none fixed") << uint8_t(8) << uint8_t(0) << uint8_t(0) << 0 << 0;
        // Combination 25 fixes RBLK3 and RBGK2 itself. A stored 0 stands for no choice and must
        // not clear them.
        QTest::newRow("none stored, 25 fixes both") << uint8_t(25) << uint8_t(0) << uint8_t(0) << 3 << 2;
        // 4 and 7 are the first values past the groups of three and six buttons.
        QTest::newRow("out of range, 25 fixes both") << uint8_t(25) << uint8_t(4) << uint8_t(7) << 3 << 2;
        QTest::newRow("255") << uint8_t(8) << uint8_t(255) << uint8_t(255) << 0 << 0;
        QTest::newRow("largest in range") << uint8_t(8) << uint8_t(3) << uint8_t(6) << 3 << 6;
    }
    void choicesOutsideTheirGroupChangeNothing()
    {
        QFETCH(uint8_t, combination);
        QFETCH(uint8_t, lk);
        QFETCH(uint8_t, gk);
        QFETCH(int, checkedLk);
        QFETCH(int, checkedGk);
        const QString file = path(u"choice.dat"_s);
        QByteArray bytes = savedFixture(file);
        bytes[421] = char(combination);
        bytes[422] = char(lk);
        bytes[423] = char(gk);
        QVERIFY(fixture::writeAll(file, bytes));
        ScriptedDialogs d;
        Notenblatt s(d);
        s.setChecked(u"NautoAus"_s, true);
        // The stored choices are applied after the combination, so a valid one replaces what it
        // fixed, and one outside the group leaves it standing.
        s.setText(u"EADD"_s, file);
        fixture::tell(s, PLaden(s));
        QCOMPARE(s.checkedIn(u"RBLK", 3), checkedLk);
        QCOMPARE(s.checkedIn(u"RBGK", 6), checkedGk);
    }

    // Files the load refuses: the error box, and the sheet exactly as before.
    void refusedFilesLeaveTheSheetAlone_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("kind"); // "file", "folder", "missing"
        const QByteArray good = savedFixture(path(u"good.dat"_s));
        QTest::newRow("empty") << QByteArray() << u"file"_s;
        QTest::newRow("1 byte") << QByteArray(1, '\x08') << u"file"_s;
        // One byte short of the record; the 425 bytes accepted further down are the other side of
        // this limit.
        QTest::newRow("423 bytes") << good.left(423) << u"file"_s;
        QTest::newRow("folder") << QByteArray() << u"folder"_s;
        QTest::newRow("missing") << QByteArray() << u"missing"_s;
        // These offsets are length bytes: the first, a middle and the last course name, and the
        // path. 31 is the smallest length that does not fit its field, 255 the largest a byte can
        // hold.
        for (const int offset : {0, 175, 350, 390}) {
            for (const int length : {31, 255}) {
                QByteArray b = good;
                b[offset] = char(length);
                QTest::addRow("length %d at %d", length, offset) << b << u"file"_s;
            }
        }
    }
    void refusedFilesLeaveTheSheetAlone()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, kind);
        const QString file = path(u"refused"_s);
        // The row before may have left a file or a folder under this name. Each call removes only
        // its own kind, so one of them doing nothing is normal.
        QFile::remove(file);
        QDir(m_dir.path()).rmdir(u"refused"_s);
        if (kind == u"file")
            QVERIFY(fixture::writeAll(file, content));
        else if (kind == u"folder")
            QVERIFY(QDir(m_dir.path()).mkdir(u"refused"_s));

        ScriptedDialogs d;
        Notenblatt s(d);
        fixture::fill(s);
        // Gives the sheet settings that a load would change. If a refused load had already begun
        // to reset things, the snapshots would differ in one of them.
        s.setChecked(u"NautoNachfrage"_s, true);
        s.setChecked(u"CBBLL"_s, true);
        s.setBold(u"EGK2_12_1"_s, true);
        s.setText(u"EADD"_s, file);
        d.clear();
        const auto before = snapshot(s);
        fixture::tell(s, PLaden(s));
        // The error box must be the only dialog. NautoNachfrage is checked, so a question asked
        // before the file was examined would appear here too.
        QCOMPARE(d.log(), (QList<ScriptedDialogs::Entry>{{Kind::ErrorBox, kLoadError, u"Fehler bei Laden"_s}}));
        QCOMPARE(difference(before, snapshot(s)), QString());
        if (kind == u"missing") // looking for the file does not create it
            QVERIFY(!QFileInfo::exists(file));
        QDir(m_dir.path()).rmdir(u"refused"_s);
    }

    // Odd but acceptable files load; every cell ends up in 0..15 and the
    // combination number in 1..27, with the input rules' messages.
    void acceptedFilesAreRepaired_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        const QByteArray good = savedFixture(path(u"good.dat"_s));
        // Returns a copy of the good record with one byte replaced; the good record itself stays
        // unchanged for the following rows.
        auto with = [&](int offset, int value) {
            QByteArray b = good;
            b[offset] = char(value);
            return b;
        };
        QTest::newRow("425 bytes") << good + 'x' << QStringList() << u"EGK3_12_1"_s << u"14"_s;
        // Whatever follows the 424 bytes is ignored, however much it is: five megabytes of FF must
        // not reach a field.
        QTest::newRow("several megabytes")
            << good + QByteArray(5 << 20, '\xff') << QStringList() << u"EALK1"_s << u"12"_s;
        // 208 is 175 + 31 + 2, the third semester of EGK3. 16 is the first value above the range
        // of points and becomes 0, not 15.
        QTest::newRow("point 16") << with(208, 16) << QStringList{kPointsMessage} << u"EGK3_12_2"_s << u"0"_s;
        QTest::newRow("point 255") << with(31, 255) << QStringList{kPointsMessage} << u"ELK1_11_2"_s << u"0"_s;
        QTest::newRow("examination 200") << with(388, 200) << QStringList{kPointsMessage} << u"EAGK4"_s << u"0"_s;
        QTest::newRow("point 15") << with(384, 15) << QStringList() << u"EWK2_13"_s << u"15"_s;
        // No row is applied: the group labels keep what they showed before the load.
        QTest::newRow("combination 0") << with(421, 0) << QStringList{kNumberMessage} << u"LLK3N"_s
                                       << u"Leistungskurs 3"_s;
        QTest::newRow("combination 28") << with(421, 28) << QStringList{kNumberMessage} << u"EKN"_s << u"1"_s;
        QTest::newRow("combination 255") << with(421, 255) << QStringList{kNumberMessage} << u"EKN"_s << u"1"_s;
        QTest::newRow("combination 27") << with(421, 27) << QStringList() << u"LLK3N"_s << u"Künstlerisches Fach"_s;
        // The combination is written before any point or examination cell:
        // its message comes first, then one per repaired cell.
        QByteArray late = with(421, 40);
        late[389] = char(99);
        late[31] = char(16);
        QTest::newRow("messages in load order")
            << late << QStringList{kNumberMessage, kPointsMessage, kPointsMessage} << u"EBLL"_s << u"0"_s;
        // The length byte decides how much is read, not the first zero. With length 30 the name
        // "Informatik" comes back with 20 zero characters behind it.
        QTest::newRow("length 30") << with(315, 30) << QStringList() << u"EWK1"_s
                                   << QString::fromLatin1(QByteArray("Informatik", 10) + QByteArray(20, '\0'));
        QTest::newRow("length 0") << with(105, 0) << QStringList() << u"RBGK1"_s << QString();
    }
    void acceptedFilesAreRepaired()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, messages);
        QFETCH(QString, field);
        QFETCH(QString, text);
        const QString file = path(u"accepted.dat"_s);
        QVERIFY(fixture::writeAll(file, content));
        ScriptedDialogs d;
        Notenblatt s(d);
        s.setChecked(u"NautoAus"_s, true);
        s.setText(u"EADD"_s, file);
        fixture::tell(s, PLaden(s));
        QCOMPARE(d.texts(), messages);
        QCOMPARE(s.text(field), text);
        // The combination in force is the stored number, whatever EKN shows.
        QCOMPARE(int(s.kombinationsnummer()), int(uint8_t(content[421])));

        // Without messages on wrong input the same file says nothing.
        ScriptedDialogs quiet;
        Notenblatt q(quiet);
        q.setChecked(u"NautoAus"_s, true);
        // BFalschaus silences the messages but not the repair, so the same field must end up with
        // the same text.
        q.setChecked(u"BFalschaus"_s, true);
        q.setText(u"EADD"_s, file);
        fixture::tell(q, PLaden(q));
        QVERIFY(quiet.log().isEmpty());
        QCOMPARE(q.text(field), text);
    }

    // Every value of a length byte, a point byte and the combination byte.
    void everyByteValue_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("value");
        // 105 is the length byte of EGK1, 136 its first grade (105 + 31) and 421 the combination.
        // Three times 256 values give 768 rows.
        for (const int offset : {105, 136, 421})
            for (int v = 0; v < 256; ++v)
                QTest::addRow("byte %d = %d", offset, v) << offset << v;
    }
    void everyByteValue()
    {
        QFETCH(int, offset);
        QFETCH(int, value);
        // Static, so the record is saved once and not again for each of the 768 rows; the test
        // changes a copy.
        static const QByteArray good = savedFixture(path(u"good.dat"_s));
        QByteArray bytes = good;
        bytes[offset] = char(value);
        // After the name "Deutsch" in the record come zeros; fill the rest of
        // the name field so that every length shows a different name.
        for (int i = 105 + 1 + 7; i < 105 + 31; ++i)
            bytes[i] = char('a' + i - 113);
        const QString file = path(u"every.dat"_s);
        QVERIFY(fixture::writeAll(file, bytes));

        ScriptedDialogs d;
        Notenblatt s(d);
        fixture::fill(s);
        s.setChecked(u"BFalschaus"_s, true);
        s.setText(u"EADD"_s, file);
        const auto before = snapshot(s);
        fixture::tell(s, PLaden(s));

        // Only the length byte can cause a refusal here. Odd points and odd combinations are
        // repaired, so for them the test goes on below.
        if (offset == 105 && value > 30) {
            QCOMPARE(d.texts(), QStringList{kLoadError});
            QCOMPARE(difference(before, snapshot(s)), QString());
            return;
        }
        QVERIFY(d.log().isEmpty());
        if (offset == 105)
            QCOMPARE(s.text(u"EGK1"_s), QString::fromLatin1(QByteArray("Deutschabcdefghijklmnopqrstuvw").left(value)));
        else if (offset == 136)
            QCOMPARE(s.text(u"EGK1_11_2"_s), QString::number(value <= 15 ? value : 0));
        else
            QCOMPARE(s.text(u"EKN"_s), QString::number(value >= 1 && value <= 27 ? value : 1));
    }

    // A file is either refused with the sheet unchanged or loaded with each value in range; a
    // state in between is an error. The remainders by 2, 3 and 4 combine the contents with
    // different dialog and message settings, and the pattern repeats after 12 rounds.
    void randomFilesNeverHalfChangeTheSheet()
    {
        // The fixed seed gives the same files on each run, so a failing round can be repeated.
        QRandomGenerator rng(20261222);
        const QString file = path(u"random.dat"_s);
        const QByteArray good = savedFixture(path(u"good.dat"_s));
        for (int round = 0; round < 300; ++round) {
            QByteArray content;
            switch (round % 3) {
            case 0: // any bytes of any length around the record size
                // Gives 380 to 469 bytes, so both sides of the record size of 424 occur.
                content.resize(rng.bounded(380, 470));
                for (char &c : content)
                    c = char(rng.bounded(256));
                break;
            case 1: // a real record with a few bytes struck
            case 2:
                content = good;
                // Strikes one to seven bytes, possibly the same one twice. Most of such a record
                // is still good, so these rounds also reach the code behind the length checks,
                // which purely random bytes seldom pass.
                for (int k = rng.bounded(1, 8); k > 0; --k)
                    content[rng.bounded(424)] = char(rng.bounded(256));
                break;
            }
            QVERIFY(fixture::writeAll(file, content));

            ScriptedDialogs d(round % 2 == 0);
            Notenblatt s(d);
            fixture::fill(s);
            s.setChecked(round % 4 < 2 ? u"BFalschein"_s : u"BFalschaus"_s, true);
            s.setChecked(u"NautoNachfrage"_s, true);
            s.setText(u"EADD"_s, file);
            d.clear();
            const auto before = snapshot(s);
            fixture::tell(s, PLaden(s));

            // The log is tested for being empty first, because last() must not be called on an
            // empty list.
            const bool refused = !d.log().isEmpty() && d.log().last().kind == Kind::ErrorBox;
            if (refused) {
                // A refusal must come before any question or message. An error box after one would
                // mean that the load had already begun to work on the sheet.
                QCOMPARE(d.log().size(), 1);
                QCOMPARE(difference(before, snapshot(s)), QString());
                continue;
            }
            for (const Field &f : s.fields()) {
                if (f.rule == Rule::Change) {
                    const auto v = s.value(f.name);
                    QVERIFY2(v >= 0 && v <= 15, qPrintable(f.name + u'=' + f.text));
                }
            }
            const auto kn = s.value(u"EKN"_s);
            QVERIFY(kn >= 1 && kn <= 27);
            // Index 421 exists here, because a file shorter than 424 bytes has been refused above.
            // The raw byte is in force even when EKN was repaired to 1.
            QCOMPARE(int(s.kombinationsnummer()), int(uint8_t(content[421])));
            for (const auto &e : d.log()) {
                // NautoNachfrage is checked, so questions are expected. Everything else in the log
                // must be one of the two input messages, and only while BFalschein is checked.
                if (e.kind == Kind::Ask)
                    continue;
                QVERIFY(s.checked(u"BFalschein"_s));
                QVERIFY2(e.text == kPointsMessage || e.text == kNumberMessage, qPrintable(e.text));
            }
        }
    }
};

// Starts the tests with a QCoreApplication, without a graphical platform; the dialogs are
// scripted, so no window is needed. The moc include below is required because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestNotendatensatz)
#include "tst_notendatensatz.moc"
