// SPDX-License-Identifier: GPL-3.0-or-later
// The 27 subject combinations as the sheet shows them once applied, and the
// cases around them: re-selecting after refining, and numbers without a row.

#include "SheetSnapshot.h"

#include "base/qt/ScriptedDialogs.h"
#include "mss840/sheet/CombinationTable.h"
#include "mss840/sheet/Notenblatt.h"
#include "mss840/sheet/SubjectMenus.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::mss840;
using namespace zensoria::mss840::test;

namespace {

// The combination table, written out here on its own: group keys of
// Leistungskurs 1..3 and Grundkurs 1..6, then the RBLK buttons kept enabled,
// the RBLK button checked, the RBGK buttons enabled, the RBGK button checked.
struct Row {
    // Goes to setKombinationsnummer as uint8_t and, as decimal text, into EKN, so it has to stay
    // within what both accept.
    int nr;
    // One key per Leistungskurs in order, decoded by group(): "FMD" gives Fremdsprache, Mathe,
    // Deutsch for courses 1, 2 and 3. combination_data reads exactly three characters.
    const char *lk;
    // Six keys in the order of EGK1 to EGK6; combination_data indexes 0 to 5, so a shorter string
    // would be read past its end.
    const char *gk;
    // One-based button digits, turned into a list by flags(): "23" becomes false, true, true, so
    // RBLK1 is off.
    const char *lkEnabled;
    // 0 stands for no checked button. The test compares this with n from 1 to 3, so 0 expects all
    // three to be unchecked.
    int lkChecked;
    // Same digit form for six buttons. Where a row lists a single digit here, gkChecked names that
    // same button; where it lists several, gkChecked is 0 and the choice stays open.
    const char *gkEnabled;
    int gkChecked;
    // Becomes the name of the data row, so a failure report shows the number together with what is
    // special about it.
    const char *tag;
};

// The rows do not follow one rule for the Leistungskurs buttons: 15 and 25 both leave just RBLK3
// enabled, but 15 expects it unchecked and 25 expects it checked. Each row therefore states both
// the enabled and the checked buttons.
constexpr Row kTable[] = {
    {1, "FMD", "GNRSXY", "123", 0, "1", 1, "1"},
    {2, "FND", "GMRSXY", "123", 0, "1", 1, "2"},
    {3, "FDG", "MNRSXY", "23", 0, "12", 0, "3 two oral choices"},
    {4, "FFM", "DGNRSY", "123", 0, "2", 2, "4 two foreign languages"},
    {5, "FFN", "DGMRSY", "123", 0, "2", 2, "5"},
    {6, "FFG", "DMNRSY", "123", 0, "23", 0, "6"},
    {7, "FMN", "DGRSXY", "123", 0, "2", 2, "7"},
    {8, "FMG", "DNRSXY", "123", 0, "12356", 0, "8 five oral choices"},
    {9, "FNN", "DGMRSY", "23", 0, "2", 2, "9"},
    {10, "FNG", "DMRSXY", "23", 0, "12356", 0, "10 five oral choices"},
    {11, "MND", "FGRSXY", "123", 0, "2", 2, "11"},
    {12, "MDG", "FNRSXY", "23", 0, "12356", 0, "12 five oral choices"},
    {13, "MNG", "DFRSXY", "23", 0, "12", 0, "13"},
    {14, "NND", "FGMRSY", "12", 0, "2", 2, "14 two Naturwissenschaft, RBLK3 off"},
    {15, "NDG", "FMRSXY", "3", 0, "12356", 0, "15 RBLK3 alone, unchecked"},
    {16, "FMS", "DGNRXY", "123", 0, "2", 2, "16"},
    {17, "FMR", "DGNSXY", "123", 0, "2", 2, "17 Religion LK"},
    {18, "FMK", "DGNRSX", "123", 0, "2", 2, "18 sixth GK FS/NW/INF"},
    {19, "FNS", "DGMRXY", "23", 0, "2", 2, "19"},
    {20, "FNR", "DGMSXY", "23", 0, "2", 2, "20"},
    {21, "FNK", "DGMRSX", "23", 0, "2", 2, "21"},
    {22, "MDS", "FGNRXY", "23", 0, "2", 2, "22"},
    {23, "MDR", "FGNSXY", "23", 0, "2", 2, "23"},
    {24, "MDK", "FGNRSX", "23", 0, "2", 2, "24"},
    {25, "NDS", "FGMRXY", "3", 3, "2", 2, "25 RBLK3 checked"},
    {26, "NDR", "FGMSXY", "3", 3, "2", 2, "26 RBLK3 checked"},
    {27, "NDK", "FGMRSX", "3", 3, "2", 2, "27 RBLK3 checked"},
};

// The returned texts are compared letter by letter with what the sheet writes into its name
// fields, so a changed spelling here fails each combination that uses the group.
QString group(char key)
{
    switch (key) {
    case 'F':
        return u"Fremdsprache"_s;
    case 'M':
        return u"Mathe"_s;
    case 'D':
        return u"Deutsch"_s;
    case 'N':
        return u"Naturwissenschaft"_s;
    case 'G':
        return u"Gemeinschaftskunde"_s;
    case 'R':
        return u"Religion"_s;
    case 'S':
        return u"Sport"_s;
    case 'K':
        return u"Künstlerisches Fach"_s;
    case 'X':
        return u"FS/NW/INF"_s;
    case 'Y':
        // In kTable this key stands only in sixth place, where combination_data swaps the name for
        // the artistic subject before it compares.
        return u"FS/NW/INF/KF/Phi"_s;
    }
    // Ends the run at once, so a mistyped key in kTable cannot pass as an empty or wrong group
    // name.
    qFatal("unknown group key");
}

// The refinement menu a name calls for, Leistungskurs and Grundkurs apart.
QString lkMenu(const QString &name)
{
    // Built on the first call and kept for later ones. The keys are the group names, so a refined
    // name such as "Englisch" finds no entry here.
    static const QHash<QString, QString> m = {
        {u"Fremdsprache"_s, u"PMLKFremdsprache"_s},
        {u"Gemeinschaftskunde"_s, u"PMLKGK"_s},
        {u"Naturwissenschaft"_s, u"PMNaturwissen"_s},
        {u"Künstlerisches Fach"_s, u"PMKF"_s},
        {u"Religion"_s, u"PMLKReli"_s},
    };
    // Mathe, Deutsch and Sport have no entry and get "PMnon", as does a starting text like
    // "Leistungskurs 1", which numberWithoutRow looks up on a fresh sheet.
    return m.value(name, u"PMnon"_s);
}

// Differs from lkMenu for Fremdsprache and Religion, which have a menu of their own per course
// type. Gemeinschaftskunde has none here, and the two combined groups exist only on this side.
QString gkMenu(const QString &name)
{
    // PMKF and PMNaturwissen are the two menus that Leistungskurse and Grundkurse share.
    static const QHash<QString, QString> m = {
        {u"Fremdsprache"_s, u"PMGKFremdsprache"_s},
        {u"Künstlerisches Fach"_s, u"PMKF"_s},
        {u"Naturwissenschaft"_s, u"PMNaturwissen"_s},
        {u"Religion"_s, u"PMGKReli"_s},
        {u"FS/NW/INF"_s, u"PMFsNwInf"_s},
        {u"FS/NW/INF/KF/Phi"_s, u"PMFsNwInfKfPhi"_s},
    };
    return m.value(name, u"PMnon"_s);
}

// Turns one-based digits into a list of flags: "12356" with count 6 gives true, true, true, false,
// true, true. Each digit has to lie between 1 and count, because the index is not checked against
// it.
QList<bool> flags(const char *digits, int count)
{
    QList<bool> out(count, false);
    for (const char *c = digits; *c; ++c)
        out[*c - '1'] = true;
    return out;
}

// The sheet states a combination may be applied over.
enum class Before { Fresh, AfterRestrictive, AfterRefined };

void prepare(Notenblatt &s, Before before)
{
    // With NautoAus the reset inside Pnummer asks nothing and keeps the points. It has to be set
    // first, since no answer is scripted for these sheets.
    s.setChecked(u"NautoAus"_s, true);
    if (before == Before::Fresh)
        return;
    // Combination 15 disables the most LK buttons, 8 enables the most GK buttons.
    s.setText(u"EKN"_s, before == Before::AfterRestrictive ? u"15"_s : u"8"_s);
    // Applies the number just typed. The refinements below have to come after it, because applying
    // a combination rewrites the name fields.
    Pnummer(s);
    if (before == Before::AfterRefined) {
        s.setText(u"ELK1N"_s, u"Latein"_s);
        s.setText(u"ELK3N"_s, u"Erdkunde"_s);
        s.setText(u"EGK2"_s, u"Chemie"_s);
        s.setText(u"EGK6"_s, u"Musik"_s);
        s.setChecked(u"RBLK1"_s, true);
        s.setChecked(u"RBGK5"_s, true);
    }
}

// What a combination may write: the names, their repeats, the choice buttons
// and the menus of the name fields.
QSet<QString> combinationMayWrite()
{
    // This set only permits changes, it does not demand them; the values are checked one by one in
    // the tests. Points, result indicators, EKN and the Kombinationsnummer are left out, so a
    // write to one of them shows up in outside().
    QSet<QString> out;
    for (int n = 1; n <= 3; ++n) {
        out +=
            attrs({u"LLK%1N"_s.arg(n), u"ELK%1N"_s.arg(n), u"LLK%1"_s.arg(n), u"LALK%1"_s.arg(n), u"RBLK%1"_s.arg(n)},
                "text");
        // Of the five texts per Leistungskurs only the name field ELKnN has its menu changed.
        out += attrs({u"ELK%1N"_s.arg(n)}, "menu");
        out += attrs({u"RBLK%1"_s.arg(n)}, "enabled") + attrs({u"RBLK%1"_s.arg(n)}, "checked");
    }
    // A Grundkurs has one repeat, the caption of its choice button, so two texts per course are
    // enough.
    for (int n = 1; n <= 6; ++n) {
        out += attrs({u"EGK%1"_s.arg(n), u"RBGK%1"_s.arg(n)}, "text");
        out += attrs({u"EGK%1"_s.arg(n)}, "menu");
        out += attrs({u"RBGK%1"_s.arg(n)}, "enabled") + attrs({u"RBGK%1"_s.arg(n)}, "checked");
    }
    return out;
}

} // namespace

// QtTest runs each function ending in _data first and then calls the slot of the same name once
// for every row it added.
class TestCombinationTable : public QObject {
    Q_OBJECT
private slots:
    void combination_data();
    void combination();
    void reselectAfterRefining_data();
    void reselectAfterRefining();
    void numberWithoutRow_data();
    void numberWithoutRow();
    void stepsInOrder_data();
    void stepsInOrder();
};

void TestCombinationTable::combination_data()
{
    QTest::addColumn<int>("nr");
    QTest::addColumn<QStringList>("lkNames");
    QTest::addColumn<QStringList>("gkNames");
    QTest::addColumn<QList<bool>>("lkEnabled");
    QTest::addColumn<int>("lkChecked");
    QTest::addColumn<QList<bool>>("gkEnabled");
    QTest::addColumn<int>("gkChecked");
    QTest::addColumn<QStringList>("lkMenus");
    QTest::addColumn<QStringList>("gkMenus");
    // Works out the whole expected state of a row here, so combination() compares plain lists and
    // holds no rule of its own.
    for (const Row &r : kTable) {
        QStringList lk, gk, lkm, gkm;
        for (int i = 0; i < 3; ++i) {
            lk.append(group(r.lk[i]));
            lkm.append(lkMenu(lk.last()));
        }
        for (int i = 0; i < 6; ++i) {
            gk.append(group(r.gk[i]));
            // A sixth Grundkurs of the widest group goes in as the artistic subject.
            if (i == 5 && r.gk[i] == 'Y')
                gk.last() = u"Künstlerisches Fach"_s;
            // Looked up after the swap above, so a row such as 1, "GNRSXY", expects PMKF for EGK6
            // and not PMFsNwInfKfPhi.
            gkm.append(gkMenu(gk.last()));
        }
        // The values have to be streamed in the order of the addColumn calls, because QtTest
        // matches them by position and type.
        QTest::newRow(r.tag) << r.nr << lk << gk << flags(r.lkEnabled, 3) << r.lkChecked << flags(r.gkEnabled, 6)
                             << r.gkChecked << lkm << gkm;
    }
}

void TestCombinationTable::combination()
{
    QFETCH(int, nr);
    QFETCH(QStringList, lkNames);
    QFETCH(QStringList, gkNames);
    QFETCH(QList<bool>, lkEnabled);
    QFETCH(int, lkChecked);
    QFETCH(QList<bool>, gkEnabled);
    QFETCH(int, gkChecked);
    QFETCH(QStringList, lkMenus);
    QFETCH(QStringList, gkMenus);

    // Running every combination over three different states shows anything the result would take
    // over from the sheet before it, such as a button left disabled by combination 15.
    for (Before before : {Before::Fresh, Before::AfterRestrictive, Before::AfterRefined}) {
        const QByteArray where = "applied over state " + QByteArray::number(int(before));
        ScriptedDialogs d;
        Notenblatt s(d);
        prepare(s, before);
        // A marker in a point cell: NautoAus is set, so neither the reset nor the row may change
        // it, and it is read again below.
        s.setText(u"EGK2_12_1"_s, u"9"_s);
        // The steps below take the number from setKombinationsnummer. EKN is filled as well
        // because the comparison with the second sheet covers its text too.
        s.setText(u"EKN"_s, QString::number(nr));
        // Drops whatever the preparation logged, so the check for an empty log speaks for the
        // reset and the row alone.
        d.clear();

        // Auswählen is the reset and then the row; the row alone must keep
        // to the names, repeats, buttons and menus.
        pAuswahlZuruecksetzen(s);
        s.setKombinationsnummer(uint8_t(nr));
        // Taken after the reset and after the number is set, so the difference holds just what
        // pKombinationSetzen writes.
        const SheetSnapshot afterReset(s);
        pKombinationSetzen(s);
        QVERIFY2(outside(afterReset.diff(s), combinationMayWrite()).isEmpty(),
            qPrintable(outside(afterReset.diff(s), combinationMayWrite()).join(u' ') + u' ' + where));
        QVERIFY2(d.log().isEmpty(), where.constData());

        for (int n = 1; n <= 3; ++n) {
            const QString name = lkNames[n - 1];
            QCOMPARE(s.text(u"LLK%1N"_s.arg(n)), name);
            QCOMPARE(s.text(u"ELK%1N"_s.arg(n)), name);
            QCOMPARE(s.text(u"LLK%1"_s.arg(n)), name);
            QCOMPARE(s.text(u"LALK%1"_s.arg(n)), name);
            QCOMPARE(s.text(u"RBLK%1"_s.arg(n)), name);
            QCOMPARE(s.menu(u"ELK%1N"_s.arg(n)), lkMenus[n - 1]);
            QCOMPARE(s.enabled(u"RBLK%1"_s.arg(n)), lkEnabled[n - 1]);
            // True for at most one n, and for none when the row says 0, so this also checks that
            // the other buttons are unchecked.
            QCOMPARE(s.checked(u"RBLK%1"_s.arg(n)), lkChecked == n);
        }
        for (int n = 1; n <= 6; ++n) {
            QCOMPARE(s.text(u"EGK%1"_s.arg(n)), gkNames[n - 1]);
            QCOMPARE(s.text(u"RBGK%1"_s.arg(n)), gkNames[n - 1]);
            QCOMPARE(s.menu(u"EGK%1"_s.arg(n)), gkMenus[n - 1]);
            QCOMPARE(s.enabled(u"RBGK%1"_s.arg(n)), gkEnabled[n - 1]);
            QCOMPARE(s.checked(u"RBGK%1"_s.arg(n)), gkChecked == n);
        }
        QCOMPARE(int(s.kombinationsnummer()), nr);
        QCOMPARE(s.text(u"EGK2_12_1"_s), u"9"_s);
        // The Wahlkurse are not part of a combination and keep the menu they start with.
        QCOMPARE(s.menu(u"EWK1"_s), u"PMFsNwInfKfPhi"_s);
        QCOMPARE(s.menu(u"EWK2"_s), u"PMFsNwInfKfPhi"_s);

        // The same through Auswählen on a second sheet in the same state.
        ScriptedDialogs d2;
        Notenblatt viaButton(d2);
        prepare(viaButton, before);
        viaButton.setText(u"EGK2_12_1"_s, u"9"_s);
        viaButton.setText(u"EKN"_s, QString::number(nr));
        Pnummer(viaButton);
        // Compares every attribute of every field and the number, which proves that Pnummer adds
        // nothing to the three steps run by hand above.
        QVERIFY2(SheetSnapshot(s).diff(viaButton).isEmpty(),
            qPrintable(sorted(SheetSnapshot(s).diff(viaButton)).join(u' ') + u' ' + where));
    }
}

void TestCombinationTable::reselectAfterRefining_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<QStringList>("refine"); // field=text, written as a pick would
    QTest::addColumn<int>("second");
    QTest::addColumn<QStringList>("expect"); // field=text afterwards

    // Combination 1 is "FMD" with "GNRSXY", so the refined fields have to return to Fremdsprache,
    // Naturwissenschaft and FS/NW/INF, and the sixth to the artistic subject, each together with
    // its repeats.
    QTest::newRow("same number restores the groups")
        << 1 << QStringList{"ELK1N=Englisch", "EGK2=Physik", "EGK6=Musik", "EGK5=Informatik"} << 1
        << QStringList{"ELK1N=Fremdsprache", "LLK1=Fremdsprache", "LALK1=Fremdsprache", "RBLK1=Fremdsprache",
               "LLK1N=Fremdsprache", "EGK2=Naturwissenschaft", "RBGK2=Naturwissenschaft", "EGK6=Künstlerisches Fach",
               "RBGK6=Künstlerisches Fach", "EGK5=FS/NW/INF"};
    // 17 and 26 both have Religion as third Leistungskurs, so the refinement there has to give way
    // although the group stays the same. EGK3 changes its group, from Naturwissenschaft to Mathe.
    QTest::newRow("other number replaces the refinements")
        << 17 << QStringList{"ELK3N=katholische Religionslehre", "EGK3=Physik"} << 26
        << QStringList{"ELK3N=Religion", "LALK3=Religion", "ELK1N=Naturwissenschaft", "EGK3=Mathe", "RBGK3=Mathe",
               "EGK6=Künstlerisches Fach"};
}

void TestCombinationTable::reselectAfterRefining()
{
    QFETCH(int, first);
    QFETCH(QStringList, refine);
    QFETCH(int, second);
    QFETCH(QStringList, expect);
    ScriptedDialogs d;
    Notenblatt s(d);
    s.setChecked(u"NautoAus"_s, true);
    s.setText(u"EKN"_s, QString::number(first));
    Pnummer(s);
    QStringList menusBefore;
    for (const QString &r : refine) {
        const QString field = r.section(u'=', 0, 0);
        // Read before the pick is written and after the first combination, so it is the menu that
        // belongs to the group.
        menusBefore.append(s.menu(field));
        s.setText(field, r.section(u'=', 1));
    }
    s.setText(u"EKN"_s, QString::number(second));
    Pnummer(s);
    for (const QString &e : expect) {
        const QString field = e.section(u'=', 0, 0);
        QCOMPARE(s.text(field), e.section(u'=', 1));
    }
    // Another number may put another group into the field, and then the earlier menu says nothing
    // about the new one.
    if (first == second)
        for (qsizetype i = 0; i < refine.size(); ++i)
            QCOMPARE(s.menu(refine[i].section(u'=', 0, 0)), menusBefore[i]);
    QVERIFY(d.log().isEmpty());
}

void TestCombinationTable::numberWithoutRow_data()
{
    QTest::addColumn<int>("previous"); // combination applied before, 0 for none
    QTest::addColumn<int>("number");   // what the file supplies
    QTest::newRow("fresh sheet, 0") << 0 << 0;
    // 28 is the first number after the last row; 255 further down is the largest that uint8_t
    // holds.
    QTest::newRow("fresh sheet, 28") << 0 << 28;
    QTest::newRow("after 1, 0") << 1 << 0;
    QTest::newRow("after 18, 255") << 18 << 255;
    QTest::newRow("after 4, 0") << 4 << 0;
}

// A data file may store a number that has no row. The reset and the steps after
// the table still run, on the texts as they stand.
void TestCombinationTable::numberWithoutRow()
{
    // With no row to supply names, the steps after the table work on what LLKnN and EGKn hold at
    // that moment. The test therefore records those texts first and expects them to be spread to
    // the repeats.
    QFETCH(int, previous);
    QFETCH(int, number);
    ScriptedDialogs d;
    Notenblatt s(d);
    s.setChecked(u"NautoAus"_s, true);
    if (previous) {
        s.setText(u"EKN"_s, QString::number(previous));
        Pnummer(s);
        s.setText(u"ELK1N"_s, u"Russisch"_s); // refinement, lost
        s.setText(u"EGK2"_s, u"Biologie"_s);  // refinement, kept
    }
    // Puts the widest group into the sixth Grundkurs so that its replacement by the artistic
    // subject can be seen even though no row was applied.
    s.setText(u"EGK6"_s, u"FS/NW/INF/KF/Phi"_s);
    QStringList lkBefore, gkBefore;
    // Read from LLKnN and not from ELKnN: a refinement writes ELK1N but leaves LLK1N alone, and
    // the names are rebuilt from LLK1N. That is why "Russisch" is gone afterwards.
    for (int n = 1; n <= 3; ++n)
        lkBefore.append(s.text(u"LLK%1N"_s.arg(n)));
    for (int n = 1; n <= 6; ++n)
        gkBefore.append(s.text(u"EGK%1"_s.arg(n)));
    gkBefore[5] = u"Künstlerisches Fach"_s;

    pAuswahlZuruecksetzen(s);
    s.setKombinationsnummer(uint8_t(number));
    const SheetSnapshot afterReset(s);
    pKombinationSetzen(s);
    QCOMPARE(outside(afterReset.diff(s), combinationMayWrite()), QStringList());
    QVERIFY(d.log().isEmpty());

    for (int n = 1; n <= 3; ++n) {
        const QString name = lkBefore[n - 1];
        QCOMPARE(s.text(u"LLK%1N"_s.arg(n)), name);
        QCOMPARE(s.text(u"ELK%1N"_s.arg(n)), name);
        QCOMPARE(s.text(u"LLK%1"_s.arg(n)), name);
        QCOMPARE(s.text(u"LALK%1"_s.arg(n)), name);
        QCOMPARE(s.text(u"RBLK%1"_s.arg(n)), name);
        QCOMPARE(s.menu(u"ELK%1N"_s.arg(n)), lkMenu(name));
        // No row means no button is given up or offered, so the state left by the reset stays: the
        // RBLK buttons enabled, the RBGK buttons disabled, and none checked.
        QVERIFY(s.enabled(u"RBLK%1"_s.arg(n)));
        QVERIFY(!s.checked(u"RBLK%1"_s.arg(n)));
    }
    for (int n = 1; n <= 6; ++n) {
        const QString name = gkBefore[n - 1];
        QCOMPARE(s.text(u"EGK%1"_s.arg(n)), name);
        QCOMPARE(s.text(u"RBGK%1"_s.arg(n)), name);
        // The kept refinement "Biologie" is no group name, so EGK2 is expected to end with PMnon.
        QCOMPARE(s.menu(u"EGK%1"_s.arg(n)), gkMenu(name));
        QVERIFY(!s.enabled(u"RBGK%1"_s.arg(n)));
        QVERIFY(!s.checked(u"RBGK%1"_s.arg(n)));
    }
    QCOMPARE(int(s.kombinationsnummer()), number);
}

void TestCombinationTable::stepsInOrder_data()
{
    QTest::addColumn<int>("previous");       // combination applied before, 0 for none
    QTest::addColumn<QStringList>("refine"); // field=text, written after it
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("steps"); // what an observer sees, in order

    // One write to ELKnN gives four steps, the field itself and then its three repeats, because
    // observers are notified before the rule of the field runs.
    const auto lk = [](int n, const QString &name) {
        return QStringList{u"ELK%1N.text="_s.arg(n) + name, u"RBLK%1.text="_s.arg(n) + name,
            u"LLK%1.text="_s.arg(n) + name, u"LALK%1.text="_s.arg(n) + name};
    };
    const auto gk = [](int n, const QString &name) {
        return QStringList{u"EGK%1.text="_s.arg(n) + name, u"RBGK%1.text="_s.arg(n) + name};
    };
    // EGK6 gets two writes, first the group from the table and then this name. Both appear even
    // when combination 1 is applied again and the field ends as it began.
    const QString kf = u"Künstlerisches Fach"_s;

    // Group names, then the buttons the row gives up, then the one it checks;
    // the Grundkurse; their buttons; the sixth Grundkurs; the names; the menus.
    QTest::newRow("25 on a fresh sheet") << 0 << QStringList{} << 25
                                         << QStringList{"LLK1N.text=Naturwissenschaft", "LLK2N.text=Deutsch",
                                                "LLK3N.text=Sport", "RBLK1.enabled=0", "RBLK2.enabled=0",
                                                "RBLK3.checked=1"}
            + gk(1, "Fremdsprache") + gk(2, "Gemeinschaftskunde") + gk(3, "Mathe") + gk(4, "Religion")
            + gk(5, "FS/NW/INF") + gk(6, "FS/NW/INF/KF/Phi") + QStringList{"RBGK2.enabled=1", "RBGK2.checked=1"}
            + gk(6, kf) + lk(1, "Naturwissenschaft") + lk(2, "Deutsch") + lk(3, "Sport")
            + QStringList{"ELK1N.menu=PMNaturwissen", "EGK1.menu=PMGKFremdsprache", "EGK4.menu=PMGKReli",
                "EGK5.menu=PMFsNwInf", "EGK6.menu=PMKF"};
    // Every name field first loses its menu, then gets the one of its group.
    QTest::newRow("1 again after refining") << 1 << QStringList{"ELK1N=Englisch", "EGK2=Physik"} << 1
                                            << gk(2, "Naturwissenschaft") + gk(6, "FS/NW/INF/KF/Phi")
            + QStringList{"RBGK1.enabled=1", "RBGK1.checked=1"} + gk(6, kf) + lk(1, "Fremdsprache")
            + QStringList{"ELK1N.menu=PMnon", "ELK1N.menu=PMLKFremdsprache", "EGK2.menu=PMnon", "EGK3.menu=PMnon",
                "EGK5.menu=PMnon", "EGK6.menu=PMnon", "EGK2.menu=PMNaturwissen", "EGK3.menu=PMGKReli",
                "EGK5.menu=PMFsNwInf", "EGK6.menu=PMKF"};
}

void TestCombinationTable::stepsInOrder()
{
    QFETCH(int, previous);
    QFETCH(QStringList, refine);
    QFETCH(int, number);
    // Writes that change nothing are missing from the list. On a fresh sheet the name fields
    // already have PMnon, so losing the menu is not seen there, while the second row shows it.
    QFETCH(QStringList, steps);
    ScriptedDialogs d;
    Notenblatt s(d);
    s.setChecked(u"NautoAus"_s, true);
    if (previous) {
        s.setText(u"EKN"_s, QString::number(previous));
        Pnummer(s);
    }
    for (const QString &r : refine)
        s.setText(r.section(u'=', 0, 0), r.section(u'=', 1));
    pAuswahlZuruecksetzen(s);
    s.setKombinationsnummer(uint8_t(number));
    // Created after the reset and after the number is set, so the recorded steps are those of
    // pKombinationSetzen alone.
    StepRecorder rec(s);
    pKombinationSetzen(s);
    QCOMPARE(rec.steps, steps);
}

// Supplies a main without a GUI application. The moc file has to be included below because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestCombinationTable)
#include "tst_combination_table.moc"
