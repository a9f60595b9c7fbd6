// SPDX-License-Identifier: GPL-3.0-or-later
// The popup menus: their items letter for letter, the one pick operation
// behind all handlers, and the repeat rules a pick sets off.

#include "SheetSnapshot.h"

#include "base/qt/ScriptedDialogs.h"
#include "mss840/sheet/Notenblatt.h"
#include "mss840/sheet/SubjectMenus.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::mss840;
using namespace zensoria::mss840::test;

namespace {

// One menu as the tests expect it. Each item is split at its first colon, so a component name must
// not contain one; the position in items is the index that pickMenuItem and the handlers take.
struct ExpectedMenu {
    QString name;
    // Empty for PMnon, which has no items and no handler.
    QString handler;
    QStringList items; // "component:caption"
};

// The eleven menus in their order, written out here on their own.
QList<ExpectedMenu> expectedMenus()
{
    // The captions of the long election menu up to Informatik. Their order matters, because the
    // loop below numbers the components by position.
    const QStringList fsNwInf = {"Fremdsprache", "Englisch", "Französisch", "Latein", "Griechisch", "Russisch",
        "Spanisch", "Italienisch", "Chinesisch", "Japanisch", "Naturwissenschaft", "Physik", "Chemie", "Biologie",
        "Informatik"};
    QStringList wahl;
    // Index 0 gives "MenuItem1:Fremdsprache" and index 14 gives "MenuItem15:Informatik".
    for (int i = 0; i < fsNwInf.size(); ++i)
        wahl.append(u"MenuItem%1:"_s.arg(i + 1) + fsNwInf[i]);
    // These four carry component names outside the MenuItem numbering, so they are appended by
    // hand as indices 15 to 18.
    wahl += QStringList{"KnstlerischesFach2:Künstlerisches Fach", "BildendeKunst2:Bildende Kunst", "Musik2:Musik",
        "Philosophie1:Philosophie"};
    QStringList punkte;
    // arg() replaces both %1 markers, so 7 gives "MI7:7". Index and points are equal in this menu,
    // and 16 is the first index past its end.
    for (int i = 0; i <= 15; ++i)
        punkte.append(u"MI%1:%1"_s.arg(i));

    // The order of this list is itself tested against allMenus(). Captions that look alike differ
    // on purpose of the comparison: PMLKReli has "katholische Religionslehre", PMGKReli has
    // "Katholische Religionslehre", and a test row must use the spelling of its own menu.
    return {
        {"PMLKFremdsprache", "pPMLKFremdsprache",
            {"Fremdsprache:Fremdsprache", "Englisch:Englisch", "Franzsisch1:Französisch", "Latein1:Latein",
                "Griechisch1:Griechisch", "Russisch1:Russisch"}},
        {"PMnon", "", {}},
        {"PMLKGK", "pPMLKGK",
            {"Gemeinschaftskunde1:Gemeinschaftskunde", "Geschichte1:Geschichte", "Sozialkunde1:Sozialkunde",
                "Erdkunde1:Erdkunde"}},
        {"PMNaturwissen", "pPMNw",
            {"Naturwissenschaft:Naturwissenschaft", "Physik1:Physik", "Chemie1:Chemie", "Biologie1:Biologie"}},
        {"PMKF", "pPMKF", {"KnstlerischesFach1:Künstlerisches Fach", "BildendeKunst1:Bildende Kunst", "Musik1:Musik"}},
        {"PMLKReli", "pPMR",
            {"Religionslehre1:Religionslehre", "evangelischeReligionslehre1:evangelische Religionslehre",
                "katholischeReligionslehre1:katholische Religionslehre"}},
        {"PMGKFremdsprache", "pPMGKFS",
            {"Fremdsprache1:Fremdsprache", "Englisch1:Englisch", "Franzsisch2:Französisch", "Latein2:Latein",
                "Griechisch2:Griechisch", "Russisch2:Russisch", "Spanisch1:Spanisch", "Italienisch1:Italienisch",
                "Chinesisch1:Chinesisch", "Japanisch1:Japanisch"}},
        {"PMGKReli", "pPMGKR",
            {"Religionslehre2:Religionslehre", "evangelischeReligionslehre2:evangelische Religionslehre",
                "KatholischeReligionslehre2:Katholische Religionslehre", "Ethikunterricht1:Ethikunterricht"}},
        {"PMFsNwInf", "pPMFsNwInf",
            {"Fremdsprache2:Fremdsprache", "Englisch2:Englisch", "Franzsisch3:Französisch", "Latein3:Latein",
                "Griechisch3:Griechisch", "Russisch3:Russisch", "Spanisch2:Spanisch", "Italienisch2:Italienisch",
                "Chinesisch2:Chinesisch", "Japanisch2:Japanisch", "Naturwissenschaft1:Naturwissenschaft",
                "Physik2:Physik", "Chemie2:Chemie", "Biologie2:Biologie", "Informatik1:Informatik"}},
        {"PMFsNwInfKfPhi", "pPMFsNwInfKfPhi", wahl},
        {"PMPunkte", "pPMPunkte", punkte},
    };
}

using Handler = void (*)(Notenblatt &, int, const QString &);
// Ties a menu name to the function to call, since the expected table holds handlers only as text.
struct HandlerEntry {
    const char *menu;
    Handler handler;
};
// The function names don't follow from the menu names: PMNaturwissen belongs to pPMNw and PMLKReli
// to pPMR. PMnon is left out because there is no function to call for it.
const HandlerEntry kHandlers[] = {
    {"PMLKFremdsprache", pPMLKFremdsprache},
    {"PMLKGK", pPMLKGK},
    {"PMNaturwissen", pPMNw},
    {"PMKF", pPMKF},
    {"PMLKReli", pPMR},
    {"PMGKFremdsprache", pPMGKFS},
    {"PMGKReli", pPMGKR},
    {"PMFsNwInf", pPMFsNwInf},
    {"PMFsNwInfKfPhi", pPMFsNwInfKfPhi},
    {"PMPunkte", pPMPunkte},
};

// Lets the rows name a caption where pickMenuItem wants a position. It searches the expected
// table, not the tables under test, and compares exactly, including upper and lower case.
int itemIndex(const QString &menu, const QString &caption)
{
    for (const ExpectedMenu &m : expectedMenus())
        if (m.name == menu)
            for (qsizetype i = 0; i < m.items.size(); ++i)
                if (m.items[i].section(u':', 1) == caption)
                    return int(i);
    // Reached when a test row names a menu or caption that the expected table lacks. It ends the
    // whole run, and as it does not return, the function needs no return value here.
    qFatal("no such caption");
}

// Puts the sheet on combination nr. Pnummer receives nothing but the sheet, so the number has to
// stand in EKN before the call. Tests run this ahead of their snapshot, which keeps its many
// possible writes out of the result.
void apply(Notenblatt &s, int nr)
{
    s.setChecked(u"NautoAus"_s, true);
    s.setText(u"EKN"_s, QString::number(nr));
    Pnummer(s);
}

} // namespace

// The first tests compare the menu tables with the expected ones. The others follow one pattern:
// prepare a sheet, take a snapshot, do one thing, then compare the difference, the order of
// changes or the signals with what the row allows.
class TestSubjectMenus : public QObject {
    Q_OBJECT
private slots:
    void menu_data();
    void menu();
    void menusInOrder();
    void unknownMenuName();
    void handlerWritesItsOwnMenu_data();
    void handlerWritesItsOwnMenu();
    void pick_data();
    void pick();
    void equalPickRunsNothing_data();
    void equalPickRunsNothing();
    void badPickChangesNothing_data();
    void badPickChangesNothing();
    void repeatRule_data();
    void repeatRule();
};

void TestSubjectMenus::menu_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QStringList>("items");
    for (const ExpectedMenu &m : expectedMenus())
        QTest::newRow(qPrintable(m.name)) << m.name << m.handler << m.items;
}

void TestSubjectMenus::menu()
{
    QFETCH(QString, name);
    QFETCH(QString, handler);
    QFETCH(QStringList, items);
    const Menu *m = findMenu(name);
    // Leaves the test on a null pointer, so the lines below can dereference m.
    QVERIFY(m);
    QCOMPARE(QString::fromUtf16(m->name), name);
    QCOMPARE(QString::fromUtf16(m->handler), handler);
    QStringList got;
    for (const MenuItem &i : m->items)
        got.append(QString::fromUtf16(i.component) + u':' + QString::fromUtf16(i.caption));
    // Comparing whole lists covers the number, the order and the spelling of the items at once.
    QCOMPARE(got, items);
}

void TestSubjectMenus::menusInOrder()
{
    // Catches what menu() can't: a surplus menu in allMenus() or two menus swapped, since menu()
    // looks up each expected name by itself.
    QStringList expected, got;
    for (const ExpectedMenu &m : expectedMenus())
        expected.append(m.name);
    for (const Menu &m : allMenus())
        got.append(QString::fromUtf16(m.name));
    QCOMPARE(got, expected);
}

void TestSubjectMenus::unknownMenuName()
{
    // The lookup is exact: "pmnon" differs from an existing name only in case, and "PMPunkt" is
    // only the beginning of one.
    QCOMPARE(findMenu(u"pmnon"_s), nullptr);
    QCOMPARE(findMenu(u"PMPunkt"_s), nullptr);
    QCOMPARE(findMenu(QString()), nullptr);
}

void TestSubjectMenus::handlerWritesItsOwnMenu_data()
{
    // An index into kHandlers, from which the test takes both the menu name and the function.
    QTest::addColumn<int>("handler");
    QTest::addColumn<QString>("target");
    for (int i = 0; i < int(std::size(kHandlers)); ++i) {
        // Points need a cell that takes numbers, subject names a field that takes names; EWK2 also
        // has no repeats to follow it. QByteArray makes this a comparison of characters, where two
        // plain char pointers would compare addresses.
        const bool points = QByteArray(kHandlers[i].menu) == "PMPunkte";
        QTest::newRow(kHandlers[i].menu) << i << (points ? u"EALK2"_s : u"EWK2"_s);
    }
}

// Every item of a handler's menu lands in the target with its caption.
void TestSubjectMenus::handlerWritesItsOwnMenu()
{
    QFETCH(int, handler);
    QFETCH(QString, target);
    const QString menu = QString::fromLatin1(kHandlers[handler].menu);
    QStringList items;
    for (const ExpectedMenu &m : expectedMenus())
        if (m.name == menu)
            items = m.items;
    // With an empty list the loop below would not run and the test would pass without checking
    // anything.
    QVERIFY(!items.isEmpty());
    ScriptedDialogs d;
    Notenblatt s(d);
    // Counts down so that every pick differs from the text before it. Counting up, a points cell
    // that already holds "0" would pass for item 0 even if nothing were written.
    for (int i = items.size() - 1; i >= 0; --i) {
        kHandlers[handler].handler(s, i, target);
        QCOMPARE(s.text(target), items[i].section(u':', 1));
    }
    QVERIFY(d.log().isEmpty());
}

void TestSubjectMenus::pick_data()
{
    // 0 leaves the sheet as constructed, because pick() skips apply() for it.
    QTest::addColumn<int>("combination");
    QTest::addColumn<QString>("setup");  // "FIELD=text" written before, or empty
    QTest::addColumn<int>("oralChoice"); // RBGK checked and a page change run before, 0 for none
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("target");
    // Starts with the target itself, followed by its repeats in the order in which they are
    // written.
    QTest::addColumn<QStringList>("changes"); // the fields whose text the pick changes, in order

    QTest::newRow("7 on a point cell") << 1 << QString() << 0 << "PMPunkte"
                                       << "7"
                                       << "EGK3_12_1" << QStringList{"EGK3_12_1"};
    // Both texts mean 5, yet the pick is a change: text is compared, not value, and the cell ends
    // with "5".
    QTest::newRow("5 over 05") << 1 << "EGK3_12_1=05" << 0 << "PMPunkte"
                               << "5"
                               << "EGK3_12_1" << QStringList{"EGK3_12_1"};
    QTest::newRow("15 on an examination cell") << 1 << QString() << 0 << "PMPunkte"
                                               << "15"
                                               << "EALK2" << QStringList{"EALK2"};
    // The 4 written first makes picking 0 a real change; on a cell that already holds "0" the list
    // of changes would be empty.
    QTest::newRow("0 on hidden BLL cell") << 1 << "EBLL=4" << 0 << "PMPunkte"
                                          << "0"
                                          << "EBLL" << QStringList{"EBLL"};
    QTest::newRow("Englisch on LK 1") << 1 << QString() << 0 << "PMLKFremdsprache"
                                      << "Englisch"
                                      << "ELK1N" << QStringList{"ELK1N", "RBLK1", "LLK1", "LALK1"};
    // The setup already carries Englisch into the repeats, so the row shows that the group name
    // replaces a refined name in all four fields.
    QTest::newRow("back to the group") << 1 << "ELK1N=Englisch" << 0 << "PMLKFremdsprache"
                                       << "Fremdsprache"
                                       << "ELK1N" << QStringList{"ELK1N", "RBLK1", "LLK1", "LALK1"};
    QTest::newRow("katholische on LK 3") << 17 << QString() << 0 << "PMLKReli"
                                         << "katholische Religionslehre"
                                         << "ELK3N" << QStringList{"ELK3N", "RBLK3", "LLK3", "LALK3"};
    QTest::newRow("Erdkunde on LK 3") << 8 << QString() << 0 << "PMLKGK"
                                      << "Erdkunde"
                                      << "ELK3N" << QStringList{"ELK3N", "RBLK3", "LLK3", "LALK3"};
    QTest::newRow("Chemie on LK 2 of two") << 14 << QString() << 0 << "PMNaturwissen"
                                           << "Chemie"
                                           << "ELK2N" << QStringList{"ELK2N", "RBLK2", "LLK2", "LALK2"};
    // RBGK2 is checked and a page change has run, yet the pick touches only EGK2 and its repeat.
    // LAGK4 keeps its old text until the next page change, so its absence from the list is part of
    // the check.
    QTest::newRow("Physik on GK 2, LAGK4 waits for the page change") << 3 << QString() << 2 << "PMNaturwissen"
                                                                     << "Physik"
                                                                     << "EGK2" << QStringList{"EGK2", "RBGK2"};
    QTest::newRow("Katholische on GK 3") << 1 << QString() << 0 << "PMGKReli"
                                         << "Katholische Religionslehre"
                                         << "EGK3" << QStringList{"EGK3", "RBGK3"};
    QTest::newRow("Japanisch on GK 1") << 11 << QString() << 0 << "PMGKFremdsprache"
                                       << "Japanisch"
                                       << "EGK1" << QStringList{"EGK1", "RBGK1"};
    QTest::newRow("Informatik on GK 5") << 1 << QString() << 0 << "PMFsNwInf"
                                        << "Informatik"
                                        << "EGK5" << QStringList{"EGK5", "RBGK5"};
    QTest::newRow("Musik on GK 6") << 1 << QString() << 0 << "PMKF"
                                   << "Musik"
                                   << "EGK6" << QStringList{"EGK6", "RBGK6"};
    QTest::newRow("Philosophie on Wahlkurs 1") << 1 << QString() << 0 << "PMFsNwInfKfPhi"
                                               << "Philosophie"
                                               << "EWK1" << QStringList{"EWK1"};
    QTest::newRow("Philosophie on Wahlkurs 2, fresh sheet") << 0 << QString() << 0 << "PMFsNwInfKfPhi"
                                                            << "Philosophie"
                                                            << "EWK2" << QStringList{"EWK2"};
}

void TestSubjectMenus::pick()
{
    QFETCH(int, combination);
    QFETCH(QString, setup);
    QFETCH(int, oralChoice);
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QString, target);
    QFETCH(QStringList, changes);
    ScriptedDialogs d;
    Notenblatt s(d);
    if (combination)
        apply(s, combination);
    // Splits at the first "=": "EGK3_12_1=05" writes "05" into EGK3_12_1. It comes after apply()
    // so that the combination can't overwrite it.
    if (!setup.isEmpty())
        s.setText(setup.section(u'=', 0, 0), setup.section(u'=', 1));
    if (oralChoice) {
        s.setChecked(composed(u"RBGK", oralChoice), true);
        TabbedNotebook1Change(s);
    }
    // Snapshot and recorder start once the setup is complete, so what they report comes from the
    // pick alone.
    const SheetSnapshot before(s);
    ChangeRecorder rec(s);

    pickMenuItem(s, menu, itemIndex(menu, caption), target);

    QCOMPARE(rec.names, changes);
    // The recorder gives the order of the changes; the snapshot compares the state and so also
    // shows a change in an attribute other than text. Both sides are sorted because order was
    // checked above.
    QCOMPARE(sorted(before.diff(s)), sorted(attrs(changes, "text")));
    // Target and repeats must all end with the same caption, so one value serves for the whole
    // list.
    for (const QString &f : changes)
        QCOMPARE(s.text(f), caption);
    QVERIFY(d.log().isEmpty());
}

void TestSubjectMenus::equalPickRunsNothing_data()
{
    QTest::addColumn<int>("combination");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("target");
    QTest::newRow("0 on a zero cell") << 0 << QString() << "PMPunkte"
                                      << "0"
                                      << "ELK2_11_2";
    // The setup writes the very text that is picked afterwards; the rows without a setup rely on
    // what the fresh sheet or the combination already put there.
    QTest::newRow("12 on 12") << 0 << "EAGK4=12"
                              << "PMPunkte"
                              << "12"
                              << "EAGK4";
    QTest::newRow("group name on LK 1") << 1 << QString() << "PMLKFremdsprache"
                                        << "Fremdsprache"
                                        << "ELK1N";
    QTest::newRow("refined name again") << 1 << "ELK1N=Latein"
                                        << "PMLKFremdsprache"
                                        << "Latein"
                                        << "ELK1N";
    QTest::newRow("group name on GK 2") << 1 << QString() << "PMNaturwissen"
                                        << "Naturwissenschaft"
                                        << "EGK2";
    QTest::newRow("artistic subject on GK 6") << 1 << QString() << "PMKF"
                                              << "Künstlerisches Fach"
                                              << "EGK6";
    QTest::newRow("Wahlkurs again") << 0 << "EWK1=Musik"
                                    << "PMFsNwInfKfPhi"
                                    << "Musik"
                                    << "EWK1";
}

void TestSubjectMenus::equalPickRunsNothing()
{
    QFETCH(int, combination);
    QFETCH(QString, setup);
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QString, target);
    ScriptedDialogs d;
    Notenblatt s(d);
    if (combination)
        apply(s, combination);
    if (!setup.isEmpty())
        s.setText(setup.section(u'=', 0, 0), setup.section(u'=', 1));
    // Repeats that disagree with their masters show whether a repeat rule ran.
    for (const char *r : {"RBLK1", "LLK1", "LALK1", "RBGK2", "RBGK6"})
        s.setText(QLatin1String(r), u"stale"_s);
    // Taken after the "stale" texts are in place, which makes them the expected state. Had a
    // repeat rule run, RBLK1 for example would hold the master's name and appear in the
    // difference.
    const SheetSnapshot before(s);
    QSignalSpy spy(&s, &Notenblatt::fieldChanged);
    pickMenuItem(s, menu, itemIndex(menu, caption), target);
    // Not even a signal for an unchanged text is allowed. Writes of the setup don't count, as the
    // spy was created after them.
    QCOMPARE(spy.count(), 0);
    QCOMPARE(sorted(before.diff(s)), QStringList());
    QVERIFY(d.log().isEmpty());
}

// Each row has one wrong argument and otherwise valid ones, so the exception can be put down to
// that argument.
void TestSubjectMenus::badPickChangesNothing_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("target");
    QTest::newRow("unknown menu") << "PMNichts" << 0 << "EWK1";
    // The menu exists but has no items, so even index 0 lies past its end.
    QTest::newRow("empty menu") << "PMnon" << 0 << "ELK1N";
    QTest::newRow("negative item") << "PMPunkte" << -1 << "EALK1";
    QTest::newRow("item past the end") << "PMPunkte" << 16 << "EALK1";
    // PMKF has three items, so 2 is its last index. A bound taken from a longer menu would let 3
    // through.
    QTest::newRow("item past the end of a short menu") << "PMKF" << 3 << "EGK6";
    QTest::newRow("unknown target") << "PMPunkte" << 3 << "EALK4";
}

void TestSubjectMenus::badPickChangesNothing()
{
    QFETCH(QString, menu);
    QFETCH(int, item);
    QFETCH(QString, target);
    ScriptedDialogs d;
    Notenblatt s(d);
    const SheetSnapshot before(s);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, pickMenuItem(s, menu, item, target));
    // Throwing is not enough: the sheet must be unchanged, so menu, item and target have to be
    // checked before the first write.
    QCOMPARE(sorted(before.diff(s)), QStringList());
}

void TestSubjectMenus::repeatRule_data()
{
    QTest::addColumn<QString>("master");
    QTest::addColumn<QStringList>("repeats"); // in the order they are written
    // The row tag is built by addRow with printf's %d, the field names by QString with %1. For n =
    // 2 the master is ELK2N and the repeats are RBLK2, LLK2 and LALK2.
    for (int n = 1; n <= 3; ++n)
        QTest::addRow("ELK%dN", n) << u"ELK%1N"_s.arg(n)
                                   << QStringList{u"RBLK%1"_s.arg(n), u"LLK%1"_s.arg(n), u"LALK%1"_s.arg(n)};
    for (int n = 1; n <= 6; ++n)
        QTest::addRow("EGK%d", n) << u"EGK%1"_s.arg(n) << QStringList{u"RBGK%1"_s.arg(n)};
    // The two EWK fields have no repeats, so a write there must change the field itself and
    // nothing else.
    QTest::newRow("EWK1") << u"EWK1"_s << QStringList{};
    QTest::newRow("EWK2") << u"EWK2"_s << QStringList{};
}

// Whoever writes a name (a pick, a combination, a file), the repeats follow.
void TestSubjectMenus::repeatRule()
{
    QFETCH(QString, master);
    QFETCH(QStringList, repeats);
    ScriptedDialogs d;
    Notenblatt s(d);
    const SheetSnapshot before(s);
    ChangeRecorder rec(s);
    // Written with setText and without any menu, which shows that the repeat rule hangs on the
    // field and not on the pick.
    s.setText(master, u"Griechisch"_s);
    // The master reports its change before its repeats do, and each field appears once.
    QCOMPARE(rec.names, QStringList{master} + repeats);
    QCOMPARE(sorted(before.diff(s)), sorted(attrs(QStringList{master} + repeats, "text")));
    for (const QString &r : repeats)
        QCOMPARE(s.text(r), u"Griechisch"_s);
    // LLK1N differs from the repeat LLK1 by one letter; its fixed text must survive a change of
    // ELK1N.
    QCOMPARE(s.text(u"LLK1N"_s), u"Leistungskurs 1"_s);
}

QTEST_GUILESS_MAIN(TestSubjectMenus)
#include "tst_subject_menus.moc"
