// SPDX-License-Identifier: GPL-3.0-or-later
// The grade sheet: its fields as the program starts, the change mechanism, the
// input rules and the operations that reset and select.

#include "SheetSnapshot.h"

#include "base/qt/ScriptedDialogs.h"
#include "mss840/evaluation/Errechnen.h"
#include "mss840/sheet/CombinationTable.h"
#include "mss840/sheet/Notenblatt.h"
#include "mss840/sheet/SubjectMenus.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <optional>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::mss840;
using namespace zensoria::mss840::test;

// Needed so that these types can be used as data columns and fetched with QFETCH. The macro has to
// stand outside any namespace, hence the full names.
Q_DECLARE_METATYPE(zensoria::mss840::FieldKind)
Q_DECLARE_METATYPE(zensoria::mss840::TextColour)

Q_DECLARE_METATYPE(zensoria::mss840::FieldHandle)

namespace {

// Expected when a point cell or an examination cell gets a text outside 0 to 15; compared as a
// whole, including punctuation.
const QString kMsgNote = u"Falsche Eingabe, bitte geben Sie noch mal eine richtige MSS-Note ein!"_s;
// Expected when EKN gets a text that is no number from 1 to 27.
const QString kMsgKN = u"Falsche Eingabe, bitte geben Sie noch mal eine richtige Kombinationsnummer ein!"_s;
// The question of the reset, expected only while NautoNachfrage is checked.
const QString kAskReset = u"Sie sind dabei eine neue Auswahl zu treffen, dabei werden die Daten "
                          "zurückgesetzt. Sollen auch die Noten zurückgesetzt werden?"_s;
const QString kAskCaption = u"Noten zurücksetzen"_s;

using Entry = ScriptedDialogs::Entry;
using Kind = ScriptedDialogs::Kind;

// Builds the log entry a plain message leaves. The third member stays empty, because only a
// question carries a caption.
Entry message(const QString &text)
{
    return {Kind::Message, text, {}};
}

// Remembers what a field holds at the moment each message is shown.
class WatchingDialogs : public ScriptedDialogs {
public:
    // Called after the sheet is built, since the sheet takes the dialogs in its constructor and so
    // has to come second. The sheet has to stay alive while messages can arrive.
    void watch(const Notenblatt &sheet, const QString &field)
    {
        m_sheet = &sheet;
        m_field = field;
    }
    void message(const QString &text) override
    {
        // Read before the call goes on to the base class, so the value is the one the user would
        // see behind the open message. Before watch() nothing is recorded.
        if (m_sheet)
            seen.append(m_sheet->text(m_field));
        ScriptedDialogs::message(text);
    }
    // What differs from `baseline` while the question is open.
    bool ask(const QString &text, const QString &caption) override
    {
        // Needs both a watched sheet and a baseline. If no question is asked, changedBeforeAsk
        // stays empty and a comparison with an empty list still holds.
        if (m_sheet && baseline)
            changedBeforeAsk = sorted(baseline->diff(*m_sheet));
        // The base class logs the question and gives the scripted answer, so watching does not
        // alter what the sheet gets back.
        return ScriptedDialogs::ask(text, caption);
    }
    QStringList seen;
    // Optional because a snapshot can only be made from a sheet, and the sheet does not exist yet
    // when the dialogs are built.
    std::optional<SheetSnapshot> baseline;
    QStringList changedBeforeAsk;

private:
    // Not owned; null until watch() is called, which both overrides test for.
    const Notenblatt *m_sheet = nullptr;
    QString m_field;
};

// The defaults describe a plain field: visible, enabled, unchecked, black and without a menu. The
// helpers in initialFields() therefore set only what differs from that.
struct Expected {
    QString name;
    FieldKind kind = FieldKind::TextField;
    QString text;
    bool shown = true;
    bool checked = false;
    bool enabled = true;
    bool bold = false;
    bool readOnly = false;
    TextColour colour = TextColour::Black;
    QString menu;
};

// Every field as the program starts, written out independently of the sheet.
QList<Expected> initialFields()
{
    // The order of this list carries no meaning, since the tests look fields up by name or compare
    // sets of names.
    QList<Expected> out;
    // Leaves the field visible and enabled; the hidden EBLL is corrected after the cells are
    // added.
    const auto text = [&](const QString &name, const QString &t, const QString &menu, bool readOnly) {
        Expected e;
        e.name = name;
        e.text = t;
        e.readOnly = readOnly;
        e.menu = menu;
        out.append(e);
    };
    // Hidden by default because that suits the result indicators; the course labels, Laabg and
    // LAGK4 pass true.
    const auto ind = [&](const QString &name, const QString &t, bool shown = false,
                         TextColour colour = TextColour::Black, bool bold = false) {
        Expected e;
        e.name = name;
        e.kind = FieldKind::Indicator;
        e.text = t;
        e.shown = shown;
        e.bold = bold;
        e.colour = colour;
        out.append(e);
    };
    // Choice buttons start unchecked and enabled, the RBGK buttons too. Only a reset or a
    // combination disables some of them.
    const auto choice = [&](const QString &name, const QString &caption) {
        Expected e;
        e.name = name;
        e.kind = FieldKind::ChoiceButton;
        e.text = caption;
        out.append(e);
    };
    const auto option = [&](const QString &name, const QString &caption, bool checked) {
        Expected e;
        e.name = name;
        e.kind = FieldKind::OptionItem;
        e.text = caption;
        e.checked = checked;
        out.append(e);
    };

    // The path depends on the machine, so it comes from the program's own function here;
    // defaultPathInTheDocumentsFolder checks its value.
    text(u"EADD"_s, defaultDataPath(), {}, false);
    // EKN reads "1" from the start although no combination has been applied, which
    // startsWithoutCombination checks.
    text(u"EKN"_s, u"1"_s, {}, false);
    // Five fields per Leistungskurs: the name label, the name field and three repeats. They share
    // one caption except the name field, which starts as "Name".
    for (int n = 1; n <= 3; ++n) {
        const QString lk = u"Leistungskurs %1"_s.arg(n);
        ind(u"LLK%1N"_s.arg(n), lk, true);
        text(u"ELK%1N"_s.arg(n), u"Name"_s, u"PMnon"_s, true);
        ind(u"LLK%1"_s.arg(n), lk, true);
        ind(u"LALK%1"_s.arg(n), lk, true);
        choice(u"RBLK%1"_s.arg(n), lk);
    }
    for (int n = 1; n <= 6; ++n) {
        text(u"EGK%1"_s.arg(n), u"Grundkurs %1"_s.arg(n), u"PMnon"_s, true);
        choice(u"RBGK%1"_s.arg(n), u"Grundkurs %1"_s.arg(n));
    }
    for (int n = 1; n <= 2; ++n)
        text(u"EWK%1"_s.arg(n), u"Wahlkurs %1"_s.arg(n), u"PMFsNwInfKfPhi"_s, true);
    for (const QString &cell : allCells())
        text(cell, u"0"_s, u"PMPunkte"_s, false);
    // EBLL is added with the other cells and is the only one of the 49 that starts hidden, in step
    // with the unchecked CBBLL below.
    for (Expected &e : out)
        if (e.name == u"EBLL")
            e.shown = false;
    // Filled in by hand because it is the only CheckField on the sheet.
    Expected cb;
    cb.name = u"CBBLL"_s;
    cb.kind = FieldKind::CheckField;
    cb.text = u"Besondere Lernleistung (BLL)"_s;
    out.append(cb);

    const TextColour red = TextColour::Red, green = TextColour::Green, black = TextColour::Black;
    // From here to Ldurchschnittp come the 20 result indicators, all hidden until an evaluation
    // shows them. Their texts and colours are already set at the start.
    ind(u"LLKqu"_s, u"Leistungskursqualifikation:"_s);
    ind(u"LLKqup"_s, u"0"_s);
    ind(u"LLkqumax"_s, u"von 210 (min 70 zum Bestehen)"_s);
    ind(u"Lbest"_s, u"Bestanden!"_s, false, green, true);
    ind(u"Ldurch"_s, u"Durchgefallen"_s, false, red);
    ind(u"LGKqua"_s, u"Grundkursqualifikation:"_s);
    ind(u"LGKp"_s, u"0"_s, false, black, true);
    ind(u"Label1"_s, u"von 330 zu erreichenden Punkten"_s);
    ind(u"LGKqub"_s, u"(110 zum bestehen)"_s);
    ind(u"Lgrbest"_s, u"Bestanden!"_s, false, green, true);
    ind(u"Lgrdurch"_s, u"Leider Durchgefallen,"_s, false, red);
    ind(u"Lpr"_s, u"Prüfungsqualifikation:"_s);
    ind(u"Lprp"_s, u"0"_s);
    ind(u"Lprq"_s, u"von 300 (min 100 zum Bestehen)"_s);
    ind(u"Lprbe"_s, u"Bestanden!"_s, false, green, true);
    ind(u"Lprdurch"_s, u"Durchgefallen"_s, false, red);
    // The only field that starts with an empty text.
    ind(u"Lprdurch2"_s, QString(), false, red);
    ind(u"LBLL"_s, u"Es ist besser mit Verwendung der BLL"_s);
    ind(u"Ldurchschnitt"_s, u"Durchschnittsnote:"_s);
    ind(u"Ldurchschnittp"_s, u"0"_s);
    // Laabg and LAGK4 are visible from the start and do not belong to the result, so clearing a
    // result leaves them alone.
    ind(u"Laabg"_s, u"abgestuft"_s, true);
    ind(u"LAGK4"_s, u"mündliches Prüfungsfach"_s, true);

    // Two groups of options, each starting with exactly one checked: NautoNachfrage in the first
    // and BFalschein in the second.
    option(u"NautoNachfrage"_s, u"Nachfrage"_s, true);
    option(u"NautoEin"_s, u"Ein"_s, false);
    option(u"NautoAus"_s, u"Aus"_s, false);
    option(u"BFalschein"_s, u"Ein"_s, true);
    option(u"BFalschaus"_s, u"Aus"_s, false);
    return out;
}

// A sheet that looks as if a pupil had worked on it: a combination applied and
// refined, points entered, both choices made, an evaluation shown.
void dirty(Notenblatt &s)
{
    // Has to come before Pnummer, or its reset would open a question for which no answer is
    // scripted.
    s.setChecked(u"NautoAus"_s, true);
    s.setText(u"EKN"_s, u"8"_s);
    Pnummer(s);
    // Refinements are written after the combination is applied, since applying one would overwrite
    // them.
    s.setText(u"ELK1N"_s, u"Englisch"_s);
    s.setText(u"EGK2"_s, u"Physik"_s);
    s.setText(u"EWK1"_s, u"Philosophie"_s);
    s.setText(u"EADD"_s, u"/tmp/schueler.dat"_s);
    // Typed but not applied, so EKN reads 12 while the sheet still carries combination 8. Tests
    // can then tell the typed number from the applied one.
    s.setText(u"EKN"_s, u"12"_s);
    // p++ % 15 + 1 gives 2 for the first cell, 15 for the fourteenth and 1 for the fifteenth. No
    // cell gets "0", so a later reset of the points changes each of the 49.
    int p = 1;
    for (const QString &cell : allCells())
        s.setText(cell, QString::number(p++ % 15 + 1));
    s.setChecked(u"RBLK2"_s, true);
    s.setChecked(u"RBGK3"_s, true);
    // Disabled by hand, because combination 8 leaves all three RBLK buttons enabled and a reset
    // should have something to enable again.
    s.setEnabled(u"RBLK1"_s, false);
    // Also shows EBLL through the rule of the switch.
    s.setChecked(u"CBBLL"_s, true);
    // The result is made up after the entries, because a changed entry clears a shown result and
    // would undo these lines.
    for (const QString &ind : resultIndicators()) {
        s.setShown(ind, true);
        s.setColour(ind, TextColour::Green);
    }
    // The four totals get values other than "0", so that setting them back can be seen.
    s.setText(u"LLKqup"_s, u"143"_s);
    s.setText(u"LGKp"_s, u"201"_s);
    s.setText(u"Lprp"_s, u"188"_s);
    s.setText(u"Ldurchschnittp"_s, u"2,3"_s);
    s.setText(u"Ldurch"_s, u"Zu viele Unterkurse"_s);
    s.setText(u"Lprdurch2"_s, u"zweite Zeile"_s);
    // mid(2) leaves out EGK1_11_2 and EGK1_12_1, so 30 of the 32 cells are bold. The tests that
    // expect the marks to vanish use the same mid(2).
    for (const QString &cell : boldCells().mid(2))
        s.setBold(cell, true);
    s.setShown(u"Laabg"_s, false);
    s.setLine(u"Laabg"_s, 2);
    s.setText(u"LAGK4"_s, u"Physik"_s);
}

} // namespace

// Slots with a function of the same name ending in _data run once per row; the others run once.
// Each builds its own dialogs and its own sheet, so no state passes from one test to the next.
class TestNotenblatt : public QObject {
    Q_OBJECT
private slots:
    void initialField_data();
    void initialField();
    void fieldNamesAreExactlyTheSheet();
    void startsWithoutCombination();
    void namesComposeAsTheRulesBuildThem_data();
    void namesComposeAsTheRulesBuildThem();
    void unknownNameThrows();
    void handlesReachTheFieldsOfTheirNames_data();
    void handlesReachTheFieldsOfTheirNames();
    void restoredSheetIsANewSheet();
    void copiedSheetIsItsSource();

    void equalWriteRunsNothing_data();
    void equalWriteRunsNothing();
    void differentWriteNotifiesBeforeTheRuleRuns();

    void cellTyping_data();
    void cellTyping();
    void everyCellFallsBackToZero();
    void knTyping_data();
    void knTyping();
    void knDoesNotApplyTheNumber();

    void choiceGroups_data();
    void choiceGroups();
    void programMayCheckADisabledButton();

    void bllSwitchShowsAndHidesItsCell_data();
    void bllSwitchShowsAndHidesItsCell();
    void bllEqualFlagRunsNothing();

    void bnotenTouchesOnlyTheCells();
    void bnotenOnZerosRunsNothing();
    void aChangedEntryClearsTheResult_data();
    void aChangedEntryClearsTheResult();
    void theResultStaysUntilAnEntryChanges();

    void resetBeforeSelection_data();
    void resetBeforeSelection();

    void pnummerAppliesTheTypedNumber_data();
    void pnummerAppliesTheTypedNumber();

    void pageChange_data();
    void pageChange();

    void defaultPathInTheDocumentsFolder_data();
    void defaultPathInTheDocumentsFolder();
};

void TestNotenblatt::initialField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<FieldKind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<TextColour>("colour");
    QTest::addColumn<QString>("menu");
    // One row per field, named after it, so a failure names the field and the other fields are
    // still checked.
    for (const Expected &e : initialFields())
        QTest::newRow(qPrintable(e.name)) << e.name << e.kind << e.text << e.shown << e.checked << e.enabled << e.bold
                                          << e.readOnly << e.colour << e.menu;
}

void TestNotenblatt::initialField()
{
    QFETCH(QString, name);
    QFETCH(FieldKind, kind);
    QFETCH(QString, text);
    QFETCH(bool, shown);
    QFETCH(bool, checked);
    QFETCH(bool, enabled);
    QFETCH(bool, bold);
    QFETCH(bool, readOnly);
    QFETCH(TextColour, colour);
    QFETCH(QString, menu);
    ScriptedDialogs d;
    const Notenblatt s(d);
    // Checked before the field is fetched, so a missing field fails with its name instead of an
    // exception.
    QVERIFY2(s.has(name), qPrintable(name));
    const Field &f = s.field(name);
    QCOMPARE(f.kind, kind);
    QCOMPARE(f.text, text);
    QCOMPARE(f.shown, shown);
    QCOMPARE(f.checked, checked);
    QCOMPARE(f.enabled, enabled);
    QCOMPARE(f.bold, bold);
    QCOMPARE(f.readOnly, readOnly);
    QCOMPARE(f.colour, colour);
    QCOMPARE(f.menu, menu);
    // Expected has no member for the line, and Laabg is the field whose line matters here, so it
    // is checked on its own.
    if (name == u"Laabg")
        QCOMPARE(s.line(name), 1); // beside Leistungskurs 1
}

void TestNotenblatt::fieldNamesAreExactlyTheSheet()
{
    ScriptedDialogs d;
    const Notenblatt s(d);
    QSet<QString> expected;
    for (const Expected &e : initialFields())
        expected.insert(e.name);
    // 108 names: EADD and EKN, five per Leistungskurs, two per Grundkurs, two Wahlkurse, 49 cells,
    // CBBLL, 22 indicators and five options. A set drops repeats, so a name listed twice in
    // initialFields() would make this count too small.
    QCOMPARE(expected.size(), 2 + 3 * 5 + 6 * 2 + 2 + 49 + 1 + 22 + 5);
    const QStringList names = s.names();
    const QSet<QString> actual(names.begin(), names.end());
    QCOMPARE(names.size(), actual.size()); // no name twice
    // The difference is taken in both directions and sorted, so a failure lists the surplus or the
    // lacking names instead of just a wrong count.
    QCOMPARE(sorted(actual - expected), QStringList());
    QCOMPARE(sorted(expected - actual), QStringList());
}

void TestNotenblatt::startsWithoutCombination()
{
    ScriptedDialogs d;
    const Notenblatt s(d);
    // 0 means that nothing has been applied yet, although EKN already shows "1".
    QCOMPARE(int(s.kombinationsnummer()), 0);
    QCOMPARE(s.text(u"EKN"_s), u"1"_s);
    QVERIFY(d.log().isEmpty());
}

void TestNotenblatt::namesComposeAsTheRulesBuildThem_data()
{
    QTest::addColumn<QString>("composedName");
    QTest::addColumn<QString>("spelled");
    // The semester counts from 1 to 4 and stands for _11_2, _12_1, _12_2 and _13 in that order, so
    // 4 ends in _13.
    QTest::newRow("Wahlkurs cell") << cellName(u"EWK2"_s, 4) << u"EWK2_13"_s;
    QTest::newRow("Grundkurs cell") << cellName(u"EGK4", 2) << u"EGK4_12_1"_s;
    QTest::newRow("first semester") << cellName(u"ELK1", 1) << u"ELK1_11_2"_s;
    QTest::newRow("third semester") << cellName(u"ELK3", 3) << u"ELK3_12_2"_s;
    QTest::newRow("exam") << composed(u"EALK", 3) << u"EALK3"_s;
    QTest::newRow("LK name") << composed(u"ELK", 2, u"N") << u"ELK2N"_s;
    QTest::newRow("GK choice") << composed(u"RBGK", 6) << u"RBGK6"_s;
    // composed() with a semester suffix has to reach the same kind of name that cellName() builds
    // from a row and a semester.
    QTest::newRow("composed cell") << composed(u"EGK", 6, u"_11_2") << u"EGK6_11_2"_s;
}

void TestNotenblatt::namesComposeAsTheRulesBuildThem()
{
    QFETCH(QString, composedName);
    QFETCH(QString, spelled);
    QCOMPARE(composedName, spelled);
    ScriptedDialogs d;
    const Notenblatt s(d);
    // The right spelling alone is not enough; the composed name also has to exist on the sheet.
    QVERIFY(s.has(composedName));
}

void TestNotenblatt::unknownNameThrows()
{
    ScriptedDialogs d;
    Notenblatt s(d);
    // has() answers for an unknown name without throwing, so it can be used to test a name before
    // using it.
    QVERIFY(!s.has(u"EGK7"_s));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, s.setText(u"EGK7_11_2"_s, u"3"_s));
    // Names are case-sensitive: EGK1 exists, egk1 does not. Reading an unknown name throws just as
    // writing one does.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, s.text(u"egk1"_s));
}

void TestNotenblatt::handlesReachTheFieldsOfTheirNames_data()
{
    // Each family of handles the rules use, against the name composed as the
    // rules compose it.
    QTest::addColumn<QList<FieldHandle>>("handles");
    QTest::addColumn<QStringList>("names");
    QList<FieldHandle> handles;
    QStringList names;
    // The row counts from 0 and the semester from 1. kRows has to list the rows in the order that
    // field::cell numbers them, or the handles here point to other cells than the names.
    for (int r = 0; r < field::kCourseRows; ++r) {
        for (int semester = 1; semester <= 4; ++semester) {
            handles.append(field::cell(r, semester));
            names.append(cellName(kRows[size_t(r)], semester));
        }
    }
    QTest::newRow("point cells") << handles << names;
    // Pairs handle(n) with the name built from prefix, n and suffix for n from 1 to count, and
    // adds both lists as one data row.
    const auto family = [](const char *row, const char16_t *prefix, int count, const char16_t *suffix,
                            const std::function<FieldHandle(int)> &handle) {
        QList<FieldHandle> handles;
        QStringList names;
        for (int n = 1; n <= count; ++n) {
            handles.append(handle(n));
            names.append(composed(prefix, n, suffix));
        }
        QTest::newRow(row) << handles << names;
    };
    family("LLKnN", u"LLK", 3, u"N", field::LLKN);
    family("ELKnN", u"ELK", 3, u"N", field::ELKN);
    family("LLKn", u"LLK", 3, u"", field::LLK);
    family("LALKn", u"LALK", 3, u"", field::LALK);
    family("RBLKn", u"RBLK", 3, u"", field::RBLK);
    family("EALKn", u"EALK", 3, u"", field::EALK);
    family("EGKn", u"EGK", 6, u"", field::EGK);
    family("RBGKn", u"RBGK", 6, u"", field::RBGK);
    family("EWKn", u"EWK", 2, u"", field::EWK);
    // A lambda fixes the semester, since family() passes only the course number: EGK(n, 4) has to
    // be the _13 cell of row n.
    family("EGKn_13", u"EGK", 6, u"_13", [](int n) { return field::EGK(n, 4); });
    family("EWKn_11_2", u"EWK", 2, u"_11_2", [](int n) { return field::EWK(n, 1); });
    family("ELKn_12_2", u"ELK", 3, u"_12_2", [](int n) { return field::ELK(n, 3); });
    // Fields without a number in a family, picked from different kinds: inputs, examination cells,
    // the switch, indicators and options.
    QTest::newRow("single fields") << QList<FieldHandle>{field::EADD, field::EKN, field::EAGK4, field::EBLL,
        field::CBBLL, field::LLKqup, field::LGKp, field::Lprdurch2, field::Ldurchschnittp, field::Laabg, field::LAGK4,
        field::NautoAus, field::BFalschaus}
                                   << QStringList{u"EADD"_s, u"EKN"_s, u"EAGK4"_s, u"EBLL"_s, u"CBBLL"_s, u"LLKqup"_s,
                                          u"LGKp"_s, u"Lprdurch2"_s, u"Ldurchschnittp"_s, u"Laabg"_s, u"LAGK4"_s,
                                          u"NautoAus"_s, u"BFalschaus"_s};
}

// A handle is the same field as its name: the same entry, and a write by
// handle is a write by name (the field's rule runs).
void TestNotenblatt::handlesReachTheFieldsOfTheirNames()
{
    QFETCH(QList<FieldHandle>, handles);
    QFETCH(QStringList, names);
    ScriptedDialogs d;
    const Notenblatt s(d);
    // Checked before the loop, because both lists are read with the same index.
    QCOMPARE(handles.size(), names.size());
    for (qsizetype i = 0; i < handles.size(); ++i) {
        QCOMPARE(s.field(handles.at(i)).name, names.at(i));
        // Compares addresses, so two separate entries with equal content would not pass.
        QCOMPARE(&s.field(handles.at(i)), &s.field(names.at(i)));
        // The way back from name to handle has to give the same index. handle() is static, so the
        // numbering does not depend on a particular sheet.
        QCOMPARE(Notenblatt::handle(names.at(i)).index, handles.at(i).index);
    }
}

// A sheet put back to its initial state equals a new one in every attribute
// of every field, whatever was done to it before.
void TestNotenblatt::restoredSheetIsANewSheet()
{
    ScriptedDialogs d;
    const Notenblatt fresh(d);
    // Taken from a sheet nobody has touched, which makes it the measure for the restored one.
    const SheetSnapshot initial(fresh);
    Notenblatt s(d);
    dirty(s);
    // Moves the second option group off its default too; dirty() only changes the Nauto group.
    s.setChecked(u"BFalschaus"_s, true);
    // Makes sure there is something to restore, or the comparison below would hold even if
    // restoreInitialState() did nothing.
    QVERIFY(!initial.diff(s).isEmpty());
    s.restoreInitialState();
    QCOMPARE(sorted(initial.diff(s)), QStringList());

    // And it behaves as one: the same combination gives the same sheet.
    Notenblatt other(d);
    // Runs the same steps on both sheets, so state that no field attribute shows would still come
    // to light if it changed the outcome.
    for (Notenblatt *sheet : {&s, &other}) {
        sheet->setChecked(u"NautoAus"_s, true);
        sheet->setText(u"EKN"_s, u"25"_s);
        Pnummer(*sheet);
    }
    QCOMPARE(sorted(SheetSnapshot(other).diff(s)), QStringList());
}

// A sheet that takes the state of another equals it in every attribute, and
// goes on from there as the source would; the source stays as it was.
void TestNotenblatt::copiedSheetIsItsSource()
{
    ScriptedDialogs d;
    Notenblatt source(d);
    dirty(source);
    // Serves both comparisons below: the copy has to match it and the source has to match it
    // still.
    const SheetSnapshot before(source);
    Notenblatt copy(d);
    // dirty() puts 10 into this cell of the source, as it is the 24th cell and 24 % 15 + 1 is 10.
    // The 4 therefore has to be replaced.
    copy.setText(u"EGK3_13"_s, u"4"_s); // something the source does not have
    copy.copyStateFrom(source);
    QCOMPARE(sorted(before.diff(copy)), QStringList());
    QCOMPARE(sorted(before.diff(source)), QStringList());

    // RBLK2 is checked and a result is shown on both sheets, so this one step runs the group rule
    // and clears the result. The copy has to react just as the source does.
    for (Notenblatt *sheet : {&source, &copy})
        sheet->setChecked(u"RBLK3"_s, true);
    QCOMPARE(sorted(SheetSnapshot(source).diff(copy)), QStringList());
}

void TestNotenblatt::equalWriteRunsNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Each row writes the text its field has on a new sheet.
    QTest::newRow("point cell") << u"ELK2_12_2"_s << u"0"_s;
    QTest::newRow("exam cell") << u"EBLL"_s << u"0"_s;
    QTest::newRow("EKN") << u"EKN"_s << u"1"_s;
    QTest::newRow("LK name") << u"ELK3N"_s << u"Name"_s;
    QTest::newRow("GK name") << u"EGK5"_s << u"Grundkurs 5"_s;
    QTest::newRow("Wahlkurs name") << u"EWK2"_s << u"Wahlkurs 2"_s;
    QTest::newRow("indicator") << u"LGKp"_s << u"0"_s;
    QTest::newRow("caption") << u"RBLK1"_s << u"Leistungskurs 1"_s;
}

// A write of the text a field already holds must not reach observers nor the
// field's rule: for a name field the rule would rewrite the repeats.
void TestNotenblatt::equalWriteRunsNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    ScriptedDialogs d;
    Notenblatt s(d);
    // Repeats that differ from their master show whether a repeat rule ran.
    s.setText(u"RBLK3"_s, u"x"_s);
    s.setText(u"LALK3"_s, u"x"_s);
    s.setText(u"RBGK5"_s, u"x"_s);
    // Taken after the repeats were set to "x". ELK3N repeats into RBLK3 and LALK3, and EGK5 into
    // RBGK5, so a rule that ran would replace the "x" and show up as a difference.
    const SheetSnapshot before(s);
    // Connected only now, so the preparing writes above are not counted.
    QSignalSpy spy(&s, &Notenblatt::fieldChanged);
    s.setText(name, text);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(sorted(before.diff(s)), QStringList());
    QVERIFY(d.log().isEmpty());
}

void TestNotenblatt::differentWriteNotifiesBeforeTheRuleRuns()
{
    ScriptedDialogs d;
    Notenblatt s(d);
    ChangeRecorder rec(s);
    s.setText(u"ELK2N"_s, u"Chemie"_s);
    // ELK2N stands first because its own notification goes out before the rule writes the three
    // repeats. An observer may thus see the new name while the repeats still hold the old one.
    QCOMPARE(rec.names, (QStringList{u"ELK2N"_s, u"RBLK2"_s, u"LLK2"_s, u"LALK2"_s}));
    rec.names.clear();
    // Called twice in a row, but LBLL appears once in the list below: the second call changes
    // nothing and notifies nobody.
    s.setShown(u"LBLL"_s, true);
    s.setShown(u"LBLL"_s, true);
    s.setBold(u"EWK1_13"_s, true);
    s.setColour(u"Lprp"_s, TextColour::Red);
    // Each of these calls sets a value unlike the starting one, so each has to give exactly one
    // notification, whichever attribute it changes.
    s.setMenu(u"EGK1"_s, u"PMKF"_s);
    s.setEnabled(u"RBGK4"_s, false);
    QCOMPARE(rec.names, (QStringList{u"LBLL"_s, u"EWK1_13"_s, u"Lprp"_s, u"EGK1"_s, u"RBGK4"_s}));
}

void TestNotenblatt::cellTyping_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QStringList>("typed");
    // Chooses between BFalschein and BFalschaus, that is, whether a wrong entry opens a message.
    // The fallback to "0" happens either way.
    QTest::addColumn<bool>("notify");
    QTest::addColumn<QStringList>("observed"); // the cell's texts as an observer sees them
    QTest::addColumn<int>("messages");

    const QString c = u"EGK3_12_1"_s;
    // 15 is the highest accepted value. The wrong "16" is seen for a moment, because the write
    // notifies first and the rule then replaces it.
    QTest::newRow("1 then 16 falls back") << c << QStringList{"1", "16"} << true << QStringList{"1", "16", "0"} << 1;
    QTest::newRow("1 then 16, no message") << c << QStringList{"1", "16"} << false << QStringList{"1", "16", "0"} << 0;
    QTest::newRow("emptied") << c << QStringList{"9", ""} << true << QStringList{"9", "", "0"} << 1;
    QTest::newRow("emptied, no message") << c << QStringList{"9", ""} << false << QStringList{"9", "", "0"} << 0;
    // "0" is what the cell holds already, so only "05" is observed. An accepted text stays as
    // typed and is not rewritten as 5.
    QTest::newRow("leading zero stays") << c << QStringList{"0", "05"} << true << QStringList{"05"} << 0;
    QTest::newRow("plus stays") << c << QStringList{"+5"} << true << QStringList{"+5"} << 0;
    QTest::newRow("blank stays") << c << QStringList{" 7"} << true << QStringList{" 7"} << 0;
    QTest::newRow("15 stays") << c << QStringList{"1", "15"} << true << QStringList{"1", "15"} << 0;
    // "$" alone is no number and falls back with a message; "$F" is read as hexadecimal 15 and
    // stays.
    QTest::newRow("hex F stays") << c << QStringList{"$", "$F"} << true << QStringList{"$", "0", "$F"} << 1;
    QTest::newRow("hex a stays") << c << QStringList{"$a"} << true << QStringList{"$a"} << 0;
    // "$10" is 16 and so just out of range, although its digits read like ten.
    QTest::newRow("hex 10") << c << QStringList{"$1", "$10"} << true << QStringList{"$1", "$10", "0"} << 1;
    // "-" is no number and "-1" is below the range, so the two entries fall back one after the
    // other with two messages.
    QTest::newRow("minus one") << c << QStringList{"-", "-1"} << true << QStringList{"-", "0", "-1", "0"} << 2;
    QTest::newRow("trailing letter") << c << QStringList{"5", "5a"} << true << QStringList{"5", "5a", "0"} << 1;
    QTest::newRow("trailing blank") << c << QStringList{"5", "5 "} << true << QStringList{"5", "5 ", "0"} << 1;
    // "x" has already fallen back to "0" when "0" is typed, so the second write equals the text
    // and adds neither an observation nor a message.
    QTest::newRow("back to 0 from 0 text") << c << QStringList{"x", "0"} << true << QStringList{"x", "0"} << 1;
    QTest::newRow("exam cell") << u"EAGK4"_s << QStringList{"1", "16"} << true << QStringList{"1", "16", "0"} << 1;
    // The input rule works for EBLL too while the cell is hidden.
    QTest::newRow("hidden BLL cell") << u"EBLL"_s << QStringList{"20"} << true << QStringList{"20", "0"} << 1;
    QTest::newRow("LK cell, no message") << u"ELK1_13"_s << QStringList{"-7"} << false << QStringList{"-7", "0"} << 0;
}

void TestNotenblatt::cellTyping()
{
    QFETCH(QString, cell);
    QFETCH(QStringList, typed);
    QFETCH(bool, notify);
    QFETCH(QStringList, observed);
    QFETCH(int, messages);
    WatchingDialogs d;
    Notenblatt s(d);
    // From here on each message also records the cell's text at that moment.
    d.watch(s, cell);
    // Set before the recorders connect, so the change of the option is not among the recorded
    // changes.
    s.setChecked(notify ? u"BFalschein"_s : u"BFalschaus"_s, true);
    // Checking BFalschaus has to uncheck BFalschein through the group rule; otherwise the rows
    // without a message would not test what they say.
    QCOMPARE(s.checked(u"BFalschein"_s), notify);
    TextRecorder rec(s, cell);
    ChangeRecorder all(s);
    for (const QString &t : typed)
        s.setText(cell, t);
    // A wrong entry gives two notifications in one setText call, the typed text and then the "0"
    // of the fallback, and the recorder reads the cell at each of them.
    QCOMPARE(rec.texts, observed);
    // The expected log is the same entry repeated; with messages equal to 0 it is an empty list.
    QCOMPARE(d.log(), QList<Entry>(messages, message(kMsgNote)));
    // The message comes after the cell already reads "0".
    QCOMPARE(d.seen, QStringList(messages, u"0"_s));
    // A fallback changes nothing but the cell.
    QCOMPARE(QSet<QString>(all.names.begin(), all.names.end()), QSet<QString>{cell});
}

void TestNotenblatt::everyCellFallsBackToZero()
{
    ScriptedDialogs d;
    Notenblatt s(d);
    for (const QString &cell : allCells()) {
        // A valid entry first, so that the cell holds something other than "0" before the wrong
        // one arrives.
        s.setText(cell, u"12"_s);
        s.setText(cell, u"16"_s);
        QCOMPARE(s.text(cell), u"0"_s);
    }
    // One message per cell, 49 in all: the "12" gives none and each "16" gives one.
    QCOMPARE(d.log(), QList<Entry>(allCells().size(), message(kMsgNote)));
}

void TestNotenblatt::knTyping_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("notify");
    QTest::addColumn<QStringList>("observed");
    QTest::addColumn<int>("messages");
    // EKN accepts 1 to 27, the numbers that have a combination. A wrong entry falls back to "1",
    // not to "0" as in the point cells.
    QTest::newRow("27 stays") << QStringList{"27"} << true << QStringList{"27"} << 0;
    QTest::newRow("2 then 28") << QStringList{"2", "28"} << true << QStringList{"2", "28", "1"} << 1;
    QTest::newRow("2 then 28, no message") << QStringList{"2", "28"} << false << QStringList{"2", "28", "1"} << 0;
    // 0 reads as a number but lies below the range, so it falls back like a wrong text.
    QTest::newRow("0") << QStringList{"0"} << true << QStringList{"0", "1"} << 1;
    QTest::newRow("emptied") << QStringList{""} << true << QStringList{"", "1"} << 1;
    QTest::newRow("emptied, no message") << QStringList{""} << false << QStringList{"", "1"} << 0;
    QTest::newRow("emptied after 5") << QStringList{"5", ""} << true << QStringList{"5", "", "1"} << 1;
    QTest::newRow("leading zero stays") << QStringList{"05"} << true << QStringList{"05"} << 0;
    QTest::newRow("blank stays") << QStringList{" 9"} << true << QStringList{" 9"} << 0;
    // $1B is 27 and stays as typed; $1C in the next row is 28 and falls back.
    QTest::newRow("hex 27 stays") << QStringList{"$1B"} << true << QStringList{"$1B"} << 0;
    QTest::newRow("hex 28") << QStringList{"$1C"} << true << QStringList{"$1C", "1"} << 1;
    QTest::newRow("minus one") << QStringList{"-1"} << true << QStringList{"-1", "1"} << 1;
    QTest::newRow("letters") << QStringList{"12", "12a"} << true << QStringList{"12", "12a", "1"} << 1;
}

void TestNotenblatt::knTyping()
{
    QFETCH(QStringList, typed);
    QFETCH(bool, notify);
    QFETCH(QStringList, observed);
    QFETCH(int, messages);
    WatchingDialogs d;
    Notenblatt s(d);
    // Watching EKN makes each message record the text it stands beside, which has to be the "1"
    // already put back.
    d.watch(s, u"EKN"_s);
    s.setChecked(notify ? u"BFalschein"_s : u"BFalschaus"_s, true);
    TextRecorder rec(s, u"EKN"_s);
    for (const QString &t : typed)
        s.setText(u"EKN"_s, t);
    QCOMPARE(rec.texts, observed);
    QCOMPARE(d.log(), QList<Entry>(messages, message(kMsgKN)));
    QCOMPARE(d.seen, QStringList(messages, u"1"_s));
}

// Typing a number changes nothing but EKN, right or wrong; only "Auswählen" applies it.
void TestNotenblatt::knDoesNotApplyTheNumber()
{
    ScriptedDialogs d;
    Notenblatt s(d);
    // Two of the texts typed below are wrong, and without this each would open a message.
    s.setChecked(u"BFalschaus"_s, true);
    const SheetSnapshot before(s);
    // The wrong texts "28" and "" fall back to "1" in between. "3" comes last, so EKN ends unlike
    // its start and the difference is exactly its text.
    for (const char *t : {"14", "28", "", "3"})
        s.setText(u"EKN"_s, QString::fromLatin1(t));
    QCOMPARE(sorted(before.diff(s)), QStringList{u"EKN.text"_s});
    // Still 0: neither the valid numbers nor the fallback to "1" set the applied one.
    QCOMPARE(int(s.kombinationsnummer()), 0);
}

void TestNotenblatt::choiceGroups_data()
{
    QTest::addColumn<QStringList>("before"); // checked in this order
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("check");
    QTest::addColumn<QStringList>("after"); // all that are checked afterwards
    QTest::newRow("RBLK2 unchecks RBLK1, RBGK stays")
        << QStringList{"RBLK1", "RBGK4"} << "RBLK2" << true << QStringList{"RBLK2", "RBGK4"};
    // Of the RBLK buttons at most one is checked; the same holds within RBGK, and the two groups
    // do not affect each other.
    QTest::newRow("RBLK3 over RBLK2") << QStringList{"RBLK2"} << "RBLK3" << true << QStringList{"RBLK3"};
    QTest::newRow("RBGK6 unchecks RBGK1, RBLK stays")
        << QStringList{"RBLK3", "RBGK1"} << "RBGK6" << true << QStringList{"RBLK3", "RBGK6"};
    // A group may end up with nothing checked, since unchecking picks no replacement.
    QTest::newRow("unchecking checks no other") << QStringList{"RBLK1"} << "RBLK1" << false << QStringList{};
    QTest::newRow("unchecking RBGK2") << QStringList{"RBGK2", "RBLK2"} << "RBGK2" << false << QStringList{"RBLK2"};
    QTest::newRow("checking the checked one") << QStringList{"RBGK3"} << "RBGK3" << true << QStringList{"RBGK3"};
    QTest::newRow("Nauto Ein unchecks Nachfrage")
        << QStringList{} << "NautoEin" << true << QStringList{"NautoEin", "BFalschein"};
    QTest::newRow("Nauto Aus after Ein") << QStringList{"NautoEin"} << "NautoAus" << true
                                         << QStringList{"NautoAus", "BFalschein"};
    QTest::newRow("BFalschaus unchecks BFalschein, Nauto stays")
        << QStringList{"RBLK1"} << "BFalschaus" << true << QStringList{"RBLK1", "NautoNachfrage", "BFalschaus"};
    QTest::newRow("option back to Nachfrage")
        << QStringList{"NautoAus"} << "NautoNachfrage" << true << QStringList{"NautoNachfrage", "BFalschein"};
}

void TestNotenblatt::choiceGroups()
{
    QFETCH(QStringList, before);
    QFETCH(QString, name);
    QFETCH(bool, check);
    QFETCH(QStringList, after);
    ScriptedDialogs d;
    Notenblatt s(d);
    // The group rule runs for these as well, so a row may not name two of one group here and
    // expect both to stay.
    for (const QString &b : before)
        s.setChecked(b, true);
    s.setChecked(name, check);
    // Every field that can be checked, so a button changed by mistake in another group is noticed.
    const QStringList group = {"RBLK1", "RBLK2", "RBLK3", "RBGK1", "RBGK2", "RBGK3", "RBGK4", "RBGK5", "RBGK6",
        "NautoNachfrage", "NautoEin", "NautoAus", "BFalschein", "BFalschaus", "CBBLL"};
    QStringList checkedNow;
    for (const QString &g : group)
        if (s.checked(g))
            checkedNow.append(g);
    // The rows leave out the options they do not touch. Where a row names none of a group, its
    // default is added: RBLK2 and RBGK4 become a list of four with NautoNachfrage and BFalschein.
    QStringList expected = after;
    if (!expected.contains(u"NautoNachfrage") && !expected.contains(u"NautoEin") && !expected.contains(u"NautoAus"))
        expected.append(u"NautoNachfrage"_s);
    if (!expected.contains(u"BFalschein") && !expected.contains(u"BFalschaus"))
        expected.append(u"BFalschein"_s);
    // Both lists are sorted, because only the set of checked buttons counts.
    expected.sort();
    checkedNow.sort();
    QCOMPARE(checkedNow, expected);
}

void TestNotenblatt::programMayCheckADisabledButton()
{
    ScriptedDialogs d;
    Notenblatt s(d);
    // setChecked works on a disabled button, which combinations 25 to 27 and other program steps
    // may rely on; enabled concerns what the user can choose.
    s.setEnabled(u"RBLK3"_s, false);
    s.setChecked(u"RBLK3"_s, true);
    QVERIFY(s.checked(u"RBLK3"_s));
    QVERIFY(!s.enabled(u"RBLK3"_s));
    // checkedIn() has to find the button although it is disabled.
    QCOMPARE(s.checkedIn(u"RBLK", 3), 3);
}

void TestNotenblatt::bllSwitchShowsAndHidesItsCell_data()
{
    QTest::addColumn<QList<bool>>("flags");
    QTest::addColumn<QList<bool>>("shownAfterEach");
    QTest::newRow("check") << QList<bool>{true} << QList<bool>{true};
    QTest::newRow("check, uncheck") << QList<bool>{true, false} << QList<bool>{true, false};
    // The second check is an equal write, so the cell just stays visible and is not toggled.
    QTest::newRow("check twice") << QList<bool>{true, true} << QList<bool>{true, true};
    QTest::newRow("check, uncheck, check") << QList<bool>{true, false, true} << QList<bool>{true, false, true};
}

void TestNotenblatt::bllSwitchShowsAndHidesItsCell()
{
    QFETCH(QList<bool>, flags);
    QFETCH(QList<bool>, shownAfterEach);
    ScriptedDialogs d;
    Notenblatt s(d);
    // Written while the cell is still hidden, so the loop can show that neither hiding nor showing
    // it touches the points.
    s.setText(u"EBLL"_s, u"13"_s);
    for (qsizetype i = 0; i < flags.size(); ++i) {
        s.setChecked(u"CBBLL"_s, flags[i]);
        QCOMPARE(s.shown(u"EBLL"_s), shownAfterEach[i]);
        QCOMPARE(s.text(u"EBLL"_s), u"13"_s);
    }
    QVERIFY(d.log().isEmpty());
}

void TestNotenblatt::bllEqualFlagRunsNothing()
{
    ScriptedDialogs d;
    Notenblatt s(d);
    // Shown while CBBLL is unchecked (as a loaded file may leave it): only a
    // real change of CBBLL may run CBBLLClick and hide it.
    s.setShown(u"EBLL"_s, true);
    // Connected after EBLL is shown by hand, so the count covers only the equal write to CBBLL.
    QSignalSpy spy(&s, &Notenblatt::fieldChanged);
    s.setChecked(u"CBBLL"_s, false);
    QVERIFY(s.shown(u"EBLL"_s));
    QCOMPARE(spy.count(), 0);
}

void TestNotenblatt::bnotenTouchesOnlyTheCells()
{
    ScriptedDialogs d;
    Notenblatt s(d);
    dirty(s);
    const SheetSnapshot before(s);
    // Starts from the dirty sheet and so records only what BnotenClick does.
    StepRecorder rec(s);
    BnotenClick(s);
    // The cells, and the result they no longer belong to.
    const QStringList totals{u"LLKqup"_s, u"LGKp"_s, u"Lprp"_s, u"Ldurchschnittp"_s};
    // An exact comparison, not just a permission. Each attribute has to appear, which works
    // because dirty() gave every cell a value other than "0", showed every indicator, filled the
    // four totals and marked 30 cells.
    QCOMPARE(sorted(before.diff(s)),
        sorted(attrs(allCells(), "text") + attrs(resultIndicators(), "shown") + attrs(totals, "text")
            + attrs(boldCells().mid(2), "bold")));
    for (const QString &cell : allCells())
        QCOMPARE(s.text(cell), u"0"_s);
    // Keeps the text steps of the cells only; the totals and the bold marks also produce steps,
    // which would disturb the order checked below.
    QStringList cellsChanged;
    for (const QString &step : rec.steps)
        if (step.contains(u".text="_s) && allCells().contains(step.section(u'.', 0, 0)))
            cellsChanged.append(step.section(u'.', 0, 0));
    QCOMPARE(cellsChanged, allCells()); // rows in order, semesters in order, then the examinations
    // The points go back to "0", but the decision to use the BLL stays, and its cell stays visible
    // with it.
    QVERIFY(s.checked(u"CBBLL"_s));
    QVERIFY(s.shown(u"EBLL"_s));
    QVERIFY(d.log().isEmpty());
}

void TestNotenblatt::aChangedEntryClearsTheResult_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text"); // "+" checks the field, "-" unchecks it
    QTest::addColumn<bool>("cleared");

    // The cell holds 3 after dirty(), so "0" is a real change. The other rows likewise write
    // something unlike what their field holds, save for the last two.
    QTest::newRow("a Leistungskurs to 0") << u"ELK1_12_1"_s << u"0"_s << true;
    QTest::newRow("a Grundkurs cell") << u"EGK3_13"_s << u"15"_s << true;
    QTest::newRow("a Wahlkurs cell") << u"EWK2_11_2"_s << u"4"_s << true;
    // The cell passes through 16 and ends at "0". It held 1 before, so the entry has changed in
    // the end too.
    QTest::newRow("a wrong entry falling back to 0") << u"EGK1_12_2"_s << u"16"_s << true;
    QTest::newRow("an examination") << u"EALK2"_s << u"3"_s << true;
    QTest::newRow("the oral examination") << u"EAGK4"_s << u"9"_s << true;
    QTest::newRow("the BLL points") << u"EBLL"_s << u"12"_s << true;
    QTest::newRow("a Leistungskurs name") << u"ELK1N"_s << u"Französisch"_s << true;
    QTest::newRow("a Grundkurs name") << u"EGK2"_s << u"Chemie"_s << true;
    QTest::newRow("a Wahlkurs name") << u"EWK1"_s << u"Informatik"_s << true;
    // RBLK2 is the checked one in dirty(), so checking RBLK1 moves the choice; it works although
    // RBLK1 is disabled there.
    QTest::newRow("another abgestuft course") << u"RBLK1"_s << u"+"_s << true;
    QTest::newRow("no abgestuft course") << u"RBLK2"_s << u"-"_s << true;
    QTest::newRow("another oral subject") << u"RBGK5"_s << u"+"_s << true;
    QTest::newRow("the BLL switch") << u"CBBLL"_s << u"-"_s << true;
    // Where it is saved, a number not yet applied and the options change no result.
    QTest::newRow("the path") << u"EADD"_s << u"/tmp/anders.dat"_s << false;
    QTest::newRow("the typed combination number") << u"EKN"_s << u"3"_s << false;
    QTest::newRow("the option of the reset") << u"NautoEin"_s << u"+"_s << false;
    QTest::newRow("the option of the messages") << u"BFalschaus"_s << u"+"_s << false;
    // "#" writes back the text the cell already holds, and an equal write must not count as a
    // changed entry.
    QTest::newRow("the same points again") << u"EGK3_13"_s << u"#"_s << false;
    QTest::newRow("the checked button again") << u"RBGK3"_s << u"+"_s << false;
}

void TestNotenblatt::aChangedEntryClearsTheResult()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, cleared);
    ScriptedDialogs d;
    Notenblatt s(d);
    dirty(s);
    s.setChecked(u"BFalschaus"_s, false); // the fallback of a wrong entry tells nothing
    s.setChecked(u"BFalschein"_s, true);
    // Makes sure that dirty() left a result behind, or the rows that expect it to be cleared would
    // prove nothing.
    QVERIFY(s.hasResult());
    const SheetSnapshot before(s);

    if (text == u"+")
        s.setChecked(field, true);
    else if (text == u"-")
        s.setChecked(field, false);
    else if (text == u"#")
        s.setText(field, s.text(field));
    else
        s.setText(field, text);

    // hasResult() and the visible parts checked below have to agree, both when the result is
    // cleared and when it stays.
    QCOMPARE(s.hasResult(), !cleared);
    for (const QString &ind : resultIndicators())
        QCOMPARE(s.shown(ind), !cleared);
    // The same 30 cells that dirty() marked; the two it skipped are not bold in either case.
    for (const QString &cell : boldCells().mid(2))
        QCOMPARE(s.bold(cell), !cleared);
    // If the result stayed, the checks above are all there is to say, since the totals still hold
    // their values.
    if (!cleared)
        return;
    for (const QString &total : {u"LLKqup"_s, u"LGKp"_s, u"Lprp"_s, u"Ldurchschnittp"_s})
        QCOMPARE(s.text(total), u"0"_s);
    // Nothing else than the result and the entry itself (with its rules).
    for (const QString &change : before.diff(s)) {
        // An entry of the difference reads "Field.attribute", so the part before the dot is the
        // field.
        const QString name = change.section(u'.', 0, 0);
        // The prefixes let the repeats through: a new ELK1N also changes RBLK1, LLK1 and LALK1,
        // and a new EGK2 changes RBGK2. EBLL is let through because the CBBLL switch hides it.
        QVERIFY2(resultIndicators().contains(name) || boldCells().contains(name) || name == field
                || name.startsWith(u"RB"_s) || name == u"EBLL" || name.startsWith(u"LLK"_s) || name.startsWith(u"LGK"_s)
                || name.startsWith(u"LALK"_s),
            qPrintable(change));
    }
}

// "Errechnen" works the result out again; it stays through what changes no
// entry and through the reset question answered "Nein".
void TestNotenblatt::theResultStaysUntilAnEntryChanges()
{
    ScriptedDialogs d;
    Notenblatt s(d);
    s.setChecked(u"NautoAus"_s, true);
    s.setText(u"EKN"_s, u"8"_s);
    Pnummer(s);
    // Entered after Pnummer, so the evaluation below works on 11 points in every cell.
    for (const QString &cell : allCells())
        s.setText(cell, u"11"_s);
    // One course and one oral subject are chosen before the evaluation. Both are entries, so
    // choosing them afterwards would clear the result.
    s.setChecked(u"RBLK2"_s, true);
    s.setChecked(u"RBGK1"_s, true);
    pErrechnen(s);
    QVERIFY(s.hasResult());
    QVERIFY(s.shown(u"Ldurchschnittp"_s));
    // Kept so that the second evaluation can be compared with the first.
    const QString grade = s.text(u"Ldurchschnittp"_s);
    // Changing the page and changing the path touch no entry, so the result has to stay visible.
    TabbedNotebook1Change(s);
    s.setText(u"EADD"_s, u"x.dat"_s);
    QVERIFY(s.shown(u"Ldurchschnittp"_s));

    s.setText(u"EGK1_11_2"_s, u"0"_s);
    QVERIFY(!s.hasResult());
    QVERIFY(!s.shown(u"Ldurchschnittp"_s));
    // Putting the old value back does not bring the result back; only another evaluation does.
    s.setText(u"EGK1_11_2"_s, u"11"_s);
    QVERIFY(!s.shown(u"Ldurchschnittp"_s));
    pErrechnen(s);
    QVERIFY(s.shown(u"Ldurchschnittp"_s));
    // All entries are as they were at the first evaluation, so the grade has to be the same.
    QCOMPARE(s.text(u"Ldurchschnittp"_s), grade);
}

void TestNotenblatt::bnotenOnZerosRunsNothing()
{
    ScriptedDialogs d;
    Notenblatt s(d);
    // Every cell of a new sheet already reads "0", so each write is an equal one and nobody is
    // notified.
    QSignalSpy spy(&s, &Notenblatt::fieldChanged);
    BnotenClick(s);
    QCOMPARE(spy.count(), 0);
}

void TestNotenblatt::resetBeforeSelection_data()
{
    QTest::addColumn<QString>("option");
    // The answer matters only for NautoNachfrage. NautoEin and NautoAus settle the matter of the
    // points without asking.
    QTest::addColumn<int>("answer"); // -1: no question expected, 0 no, 1 yes
    QTest::addColumn<bool>("pointsReset");
    QTest::newRow("Nachfrage, yes") << u"NautoNachfrage"_s << 1 << true;
    QTest::newRow("Nachfrage, no") << u"NautoNachfrage"_s << 0 << false;
    QTest::newRow("Ein") << u"NautoEin"_s << -1 << true;
    QTest::newRow("Aus") << u"NautoAus"_s << -1 << false;
}

void TestNotenblatt::resetBeforeSelection()
{
    QFETCH(QString, option);
    QFETCH(int, answer);
    QFETCH(bool, pointsReset);
    WatchingDialogs d;
    Notenblatt s(d);
    dirty(s);
    s.setChecked(option, true);
    // Scripted only where a question is expected, so a question under NautoEin or NautoAus would
    // not find an answer waiting.
    if (answer >= 0)
        d.answer(answer == 1);
    const SheetSnapshot before(s);
    d.watch(s, u"EKN"_s);
    // Taken just before the reset, so WatchingDialogs can compare it with the sheet while the
    // question is open.
    d.baseline.emplace(s);
    StepRecorder rec(s);

    pAuswahlZuruecksetzen(s);
    // The question comes first, before anything is cleared.
    QCOMPARE(d.changedBeforeAsk, QStringList());

    // Then the steps in their order: points, the two button groups (each button
    // unchecked before its enabled flag changes), the indicators (hidden before
    // the number goes back to "0"), the bold marks, the BLL switch and its cell.
    const QStringList rblk = {"RBLK1", "RBLK2", "RBLK3"};
    const QStringList rbgk = {"RBGK1", "RBGK2", "RBGK3", "RBGK4", "RBGK5", "RBGK6"};
    // Gives each recorded step a place: part * 10000 + position in the list * 10 + sub.
    // "RBLK2.checked" becomes 20010 and "RBLK1.enabled" 20001, so the buttons are handled one
    // after another. A step that belongs nowhere gets -1.
    const auto rank = [&](const QString &step) {
        const QString field = step.section(u'.', 0, 0);
        const QString attr = step.section(u'.', 1).section(u'=', 0, 0);
        // The longest list has 49 entries, which adds at most 480, so parts that are 10000 apart
        // cannot overlap.
        const auto at = [&](int part, const QStringList &list, int sub) {
            return list.contains(field) ? part * 10000 + int(list.indexOf(field)) * 10 + sub : -1;
        };
        // The first matching part wins. EBLL stands in two lists, but its text belongs to the
        // points, 10480, and its shown flag to the BLL switch, 50010.
        for (int r : {attr == u"text" ? at(1, allCells(), 0) : -1, at(2, rblk + rbgk, attr == u"checked" ? 0 : 1),
                 at(3, resultIndicators(), attr == u"shown" ? 0 : 1), attr == u"bold" ? at(4, boldCells(), 0) : -1,
                 at(5, {"CBBLL", "EBLL"}, 0)})
            if (r >= 0)
                return r;
        return -1;
    };
    for (qsizetype i = 0; i < rec.steps.size(); ++i) {
        const int r = rank(rec.steps[i]);
        // Catches a step on a field or attribute that belongs to none of the five parts.
        QVERIFY2(r >= 0, qPrintable(rec.steps[i]));
        // The places have to rise strictly, so a step that is repeated fails as well as one that
        // comes too early.
        if (i > 0)
            QVERIFY2(rank(rec.steps[i - 1]) < r, qPrintable(rec.steps[i - 1] + u" before "_s + rec.steps[i]));
    }

    // Exactly the question, or nothing.
    const QList<Entry> asked = answer >= 0 ? QList<Entry>{{Kind::Ask, kAskReset, kAskCaption}} : QList<Entry>{};
    QCOMPARE(d.log(), asked);
    // The scripted answer has been used up, so the question was really put and not just logged.
    QCOMPARE(d.pendingAnswers(), 0);

    // What it may change ...
    QSet<QString> allowed;
    // The result indicators, totals and bold marks follow below; the names of the courses are in
    // none of these sets, so the reset must leave them as they are.
    allowed += attrs(rblk + rbgk, "checked") + attrs(rblk + rbgk, "enabled");
    allowed += attrs(resultIndicators(), "shown");
    allowed += attrs({"LLKqup", "LGKp", "Lprp", "Ldurchschnittp"}, "text");
    allowed += attrs(boldCells(), "bold");
    allowed += attrs({"CBBLL"}, "checked") + attrs({"EBLL"}, "shown");
    // Without a reset of the points a changed cell text lands in outside() and fails the test.
    if (pointsReset)
        allowed += attrs(allCells(), "text");
    QCOMPARE(outside(before.diff(s), allowed), QStringList());

    // ... and how it leaves them.
    for (const QString &rb : rblk) {
        QVERIFY(!s.checked(rb));
        QVERIFY(s.enabled(rb));
    }
    for (const QString &rb : rbgk) {
        QVERIFY(!s.checked(rb));
        QVERIFY(!s.enabled(rb));
    }
    for (const QString &ind : resultIndicators())
        QVERIFY2(!s.shown(ind), qPrintable(ind));
    for (const char *n : {"LLKqup", "LGKp", "Lprp", "Ldurchschnittp"})
        QCOMPARE(s.text(QLatin1String(n)), u"0"_s);
    // The reset hides the indicators and sets the four totals to "0", but leaves other texts and
    // the colours as the last evaluation left them.
    QCOMPARE(s.text(u"Ldurch"_s), u"Zu viele Unterkurse"_s);
    QCOMPARE(s.colour(u"LLKqup"_s), TextColour::Green);
    for (const QString &cell : boldCells())
        QVERIFY(!s.bold(cell));
    QVERIFY(!s.checked(u"CBBLL"_s));
    QVERIFY(!s.shown(u"EBLL"_s));
    // The earlier text is found by the position of the cell's name, which relies on names() and
    // fields() having the same order.
    for (const QString &cell : allCells())
        QCOMPARE(s.text(cell), pointsReset ? u"0"_s : before.fields[size_t(s.names().indexOf(cell))].text);
    // The option itself is a setting and has to outlast the reset it controls.
    QVERIFY(s.checked(option));
}

void TestNotenblatt::pnummerAppliesTheTypedNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("lk1");
    QTest::newRow("27") << u"27"_s << 27 << u"Naturwissenschaft"_s;
    // EKN keeps an accepted text as typed, so applying it has to read the same forms the input
    // rule lets through: leading zeros, a blank with a plus sign, and hexadecimal.
    QTest::newRow("leading zero") << u"011"_s << 11 << u"Mathe"_s;
    QTest::newRow("blank and plus") << u" +4"_s << 4 << u"Fremdsprache"_s;
    QTest::newRow("hex") << u"$e"_s << 14 << u"Naturwissenschaft"_s;
    // "99" has already become "1" when Pnummer reads the field, so combination 1 is applied.
    QTest::newRow("fell back to 1") << u"99"_s << 1 << u"Fremdsprache"_s;
}

// Auswählen: first the reset with its question, then the number as it reads.
void TestNotenblatt::pnummerAppliesTheTypedNumber()
{
    QFETCH(QString, typed);
    QFETCH(int, number);
    QFETCH(QString, lk1);
    ScriptedDialogs d;
    Notenblatt s(d);
    // Silences the message for "99", so the log holds the question of the reset and nothing else.
    s.setChecked(u"BFalschaus"_s, true);
    s.setText(u"EKN"_s, typed);
    s.setText(u"EGK1_13"_s, u"11"_s);
    // Something for the reset to undo; it has to end unchecked whichever number is applied.
    s.setChecked(u"RBLK1"_s, true);
    // NautoNachfrage is checked on a new sheet, so the reset asks. "No" keeps the 11 points
    // entered above.
    d.answer(false);
    Pnummer(s);
    QCOMPARE(d.log(), (QList<Entry>{{Kind::Ask, kAskReset, kAskCaption}}));
    QCOMPARE(int(s.kombinationsnummer()), number);
    QCOMPARE(s.text(u"LLK1N"_s), lk1);
    QCOMPARE(s.text(u"ELK1N"_s), lk1);
    QCOMPARE(s.text(u"EGK1_13"_s), u"11"_s);
    QCOMPARE(s.checked(u"RBLK1"_s), false);
    // Applying does not rewrite the field: "011" stays "011". The "99" row reads "1" because of
    // its earlier fallback.
    QCOMPARE(s.text(u"EKN"_s), number == 1 ? u"1"_s : typed);
}

void TestNotenblatt::pageChange_data()
{
    QTest::addColumn<int>("lk"); // checked RBLK, 0 for none
    QTest::addColumn<int>("gk"); // checked RBGK, 0 for none
    QTest::addColumn<bool>("markerWasShown");
    QTest::addColumn<bool>("markerShown");
    QTest::addColumn<int>("line"); // the marker's line afterwards
    QTest::addColumn<QString>("lagk4");
    const QString none = u"mündliches Prüfungsfach"_s;
    QTest::newRow("RBLK1") << 1 << 0 << true << true << 1 << none;
    QTest::newRow("RBLK2") << 2 << 0 << true << true << 2 << none;
    QTest::newRow("RBLK3, marker was hidden") << 3 << 0 << false << true << 3 << none;
    // Without a chosen Leistungskurs the marker is only hidden and keeps its line, which is 1 on a
    // new sheet.
    QTest::newRow("no RBLK hides the marker") << 0 << 0 << true << false << 1 << none;
    QTest::newRow("no RBLK, already hidden") << 0 << 0 << false << false << 1 << none;
    // LAGK4 takes the text of the name field with the number of the checked button, so RBGK3
    // brings the text of EGK3.
    QTest::newRow("RBGK3") << 2 << 3 << true << true << 2 << u"Naturwissenschaft"_s;
    QTest::newRow("RBGK1") << 0 << 1 << true << false << 1 << u"Gemeinschaftskunde"_s;
    QTest::newRow("RBGK6") << 1 << 6 << true << true << 1 << u"Bildende Kunst"_s;
}

void TestNotenblatt::pageChange()
{
    QFETCH(int, lk);
    QFETCH(int, gk);
    QFETCH(bool, markerWasShown);
    QFETCH(bool, markerShown);
    QFETCH(int, line);
    QFETCH(QString, lagk4);
    ScriptedDialogs d;
    Notenblatt s(d);
    s.setText(u"EGK1"_s, u"Gemeinschaftskunde"_s);
    s.setText(u"EGK3"_s, u"Naturwissenschaft"_s);
    s.setText(u"EGK6"_s, u"Bildende Kunst"_s);
    // An outdated text, so the rows without an oral subject show that the default wording is
    // written back and does not just happen to be there.
    s.setText(u"LAGK4"_s, u"alter Stand"_s);
    s.setShown(u"Laabg"_s, markerWasShown);
    // Both choices are made before the snapshot, so the difference below belongs to the page
    // change alone.
    if (lk)
        s.setChecked(composed(u"RBLK", lk), true);
    if (gk) {
        s.setEnabled(composed(u"RBGK", gk), false); // checked counts, enabled or not
        s.setChecked(composed(u"RBGK", gk), true);
    }
    const SheetSnapshot before(s);
    TabbedNotebook1Change(s);
    QCOMPARE(s.shown(u"Laabg"_s), markerShown);
    // The line follows the number of the checked RBLK button, so the marker stands beside the
    // chosen course.
    QCOMPARE(s.line(u"Laabg"_s), line);
    QCOMPARE(s.text(u"LAGK4"_s), lagk4);
    // The page change updates the marker and the oral subject label; choices, points and names
    // have to come through unchanged.
    QCOMPARE(outside(before.diff(s), {"Laabg.shown", "Laabg.line", "LAGK4.text"}), QStringList());
    QVERIFY(d.log().isEmpty());

    // Running it again on the same sheet changes nothing more.
    const SheetSnapshot again(s);
    TabbedNotebook1Change(s);
    QCOMPARE(sorted(again.diff(s)), QStringList());
}

// Off Windows the path starts in the user's documents folder, else in the
// home folder; never as "C:\abi.dat", which there names a file in the
// current folder.
void TestNotenblatt::defaultPathInTheDocumentsFolder_data()
{
    QTest::addColumn<bool>("documents"); // whether the home folder has its documents folder
    QTest::newRow("documents folder") << true;
    QTest::newRow("no documents folder") << false;
}

void TestNotenblatt::defaultPathInTheDocumentsFolder()
{
#ifdef Q_OS_WIN
    // The folders below are steered by HOME, so the check makes no sense on Windows, where the
    // path is fixed.
    QSKIP("On Windows the path stays C:\\abi.dat");
#else
    QFETCH(bool, documents);
    // Serves as an empty home folder and is deleted when the test ends, so the real home folder is
    // neither read nor changed.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // The environment belongs to the whole process, so the old values have to be kept for the
    // tests that follow.
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    // The user's configuration can name another documents folder in user-dirs.dirs. Pointing this
    // into the empty home keeps such a setting out of the result.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(u".config"_s)));
    if (documents)
        QVERIFY(QDir(home.path()).mkdir(u"Documents"_s));

    ScriptedDialogs d;
    // Built while the changed environment is in force, because the starting text of EADD is set
    // when the sheet is made.
    Notenblatt sheet(d);
    const QString expected = documents ? home.filePath(u"Documents/abi.dat"_s) : home.filePath(u"abi.dat"_s);
    // Put back before the comparisons, since a failing QCOMPARE leaves the function at once and
    // would skip anything after it.
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
    // qgetenv returns an empty value for a variable that was not set, so it is removed again
    // rather than left behind empty.
    if (oldConfig.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(sheet.text(u"EADD"_s), QDir::toNativeSeparators(expected));
    // A backslash is an ordinary character in file names here, so a Windows path would name a file
    // in the current folder.
    QVERIFY(!sheet.text(u"EADD"_s).contains(u'\\'));
#endif
}

// No widgets are needed: the tests act on the sheet directly and the scripted dialogs stand in for
// the windows.
QTEST_GUILESS_MAIN(TestNotenblatt)
#include "tst_notenblatt.moc"
