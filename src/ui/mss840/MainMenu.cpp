// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mss840/MainMenu.h"

#include "ui/mss840/SheetBinding.h"
#include "ui/mss840/TFAnwendung.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <span>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

namespace {

using Handler = void (TFAnwendung::*)();

// Builds the main window's menu bar from constant tables of object names, captions and handlers.
// addItem turns an entry into an action connected to the window, while the radio items of
// "Optionen" come from the SheetBinding and are only connected here. Shortcuts are set in a later
// pass that finds the actions of "Datei" by object name, so it must follow their creation. The
// "Extras" menu is returned so that the caller can add to it.
struct Item {
    const char16_t *name;
    const char16_t *caption;
    Handler handler;
};

// A submenu of "Optionen": radio items whose captions are their fields' texts.
struct OptionGroup {
    const char16_t *name;
    const char16_t *caption;
    const char16_t *group; // the sheet's radio group of the items
    // Only a view: the array behind it must outlive the group, as the constant tables here do.
    std::span<const Item> items;
};

// The keys of the desktop for what "Datei" does (the menu shows them):
// Strg+S, Strg+O, Strg+Q (on every desktop, also where Qt knows no key of
// its own for quitting), and F9, as a spreadsheet computes anew.
struct Keys {
    // Must equal the name of an item directly in "Datei"; an entry without a match is skipped
    // silently.
    const char16_t *name;
    // UnknownKey means that key is used instead; otherwise key is ignored.
    QKeySequence::StandardKey standard;
    QKeyCombination key;
};
constexpr Keys kDateiKeys[] = {
    {u"Errechnen1", QKeySequence::UnknownKey, QKeyCombination(Qt::Key_F9)},
    {u"Speichern1", QKeySequence::Save, {}},
    {u"Laden1", QKeySequence::Open, {}},
    {u"Beenden1", QKeySequence::UnknownKey, QKeyCombination(Qt::CTRL, Qt::Key_Q)},
};

constexpr Item kDateiTop[] = {
    {u"Errechnen1", u"Errechnen", &TFAnwendung::Errechnen1Click},
    {u"Speichern1", u"Speichern", &TFAnwendung::Pspeichern},
    {u"SpeichernalsHTML1", u"Speichern als HTML", &TFAnwendung::pHTMLspeichern},
    {u"Laden1", u"Laden", &TFAnwendung::PLaden},
};
// The captions are null because these items are made by optionItem from their names. They must not
// go through addItem, which would give them empty captions.
constexpr Item kNauto[] = {
    {u"NautoNachfrage", nullptr, &TFAnwendung::NautoNachfrageClick},
    {u"NautoEin", nullptr, &TFAnwendung::NautoEinClick},
    {u"NautoAus", nullptr, &TFAnwendung::NautoAusClick},
};
constexpr Item kBFalsch[] = {
    {u"BFalschein", nullptr, &TFAnwendung::BFalscheinClick},
    {u"BFalschaus", nullptr, &TFAnwendung::BFalschausClick},
};
constexpr OptionGroup kOptionen[] = {
    {u"Notenzurcksetzen1", u"Noten automatisch zurücksetzen", u"Nauto", kNauto},
    {u"BenachrichtigungbeiFalscheingabe1", u"Benachrichtigung bei Falscheingabe", u"BFalsch", kBFalsch},
};
constexpr Item kAnsicht[] = {
    {u"Einstellungen1", u"Einstellungen", &TFAnwendung::Einstellungen1Click},
    {u"Leistungskurse1", u"Leistungskurse", &TFAnwendung::Leistungskurse1Click},
    {u"Grundkurse1", u"Grundkurse", &TFAnwendung::Grundkurse1Click},
    {u"AbiturPrfungen1", u"Abitur Prüfungen", &TFAnwendung::AbiturPrfungen1Click},
};
// The sheet's own; the program adds its other windows' items around them.
constexpr Item kExtras[] = {
    {u"openReport", u"Bericht im Browser öffnen", &TFAnwendung::openReport},
    {u"openPlanner", u"Was brauche ich noch?", &TFAnwendung::openPlanner},
};
constexpr Item kInfo[] = {
    {u"Informationen", u"Informationen", &TFAnwendung::InformationenClick},
    {u"Beachten", u"Beachten!!", &TFAnwendung::BeachtenClick},
    {u"Ueber", u"Über", &TFAnwendung::UeberClick},
};

QString qs(const char16_t *s)
{
    return QString::fromUtf16(s);
}

// The menu and the action that stands for it in its parent get the same name, so a search by name
// must also give the type.
QMenu *named(QMenu *m, const char16_t *name)
{
    m->setObjectName(qs(name));
    m->menuAction()->setObjectName(qs(name));
    return m;
}

QAction *addItem(QMenu *menu, TFAnwendung &window, const Item &item)
{
    QAction *a = menu->addAction(qs(item.caption));
    a->setObjectName(qs(item.name));
    // The handlers take no arguments; Qt drops the checked flag of triggered. With the window as
    // receiver, the connection ends when the window is destroyed.
    QObject::connect(a, &QAction::triggered, &window, item.handler);
    return a;
}

void addItems(QMenu *menu, TFAnwendung &window, std::span<const Item> items)
{
    for (const Item &item : items)
        addItem(menu, window, item);
}

} // namespace

QMenu *buildMainMenu(TFAnwendung &window, SheetBinding &binding)
{
    QMenuBar *bar = window.menuBar();

    QMenu *datei = named(bar->addMenu(u"Datei"_s), u"Datei1");
    addItems(datei, window, kDateiTop);
    QMenu *optionen = named(datei->addMenu(u"Optionen"_s), u"Optionen1");
    for (const OptionGroup &g : kOptionen) {
        QMenu *sub = named(optionen->addMenu(qs(g.caption)), g.name);
        // Owned by the submenu. A QActionGroup is exclusive by default, so checking one of its
        // checkable items unchecks the others.
        auto *group = new QActionGroup(sub);
        group->setObjectName(qs(g.group));
        for (const Item &item : g.items) {
            QAction *a = binding.optionItem(qs(item.name), sub, group);
            QObject::connect(a, &QAction::triggered, &window, item.handler);
        }
    }
    // Kept out of kDateiTop because the order of the calls is the order in the menu: this item
    // belongs below "Optionen".
    addItem(datei, window, {u"Beenden1", u"Beenden", &TFAnwendung::Tschuss});
    // Reached only through the name window's "Weiter".
    QAction *nichtda = addItem(datei, window, {u"MInichtda", u"", &TFAnwendung::MInichtdaClick});
    // Hidden and disabled, so it cannot be picked from the menu, yet the action exists and can be
    // found by its name.
    nichtda->setVisible(false);
    nichtda->setEnabled(false);
    for (const Keys &k : kDateiKeys) {
        // Direct children only: addAction makes the menu the parent of its items, so those of the
        // submenus are not searched.
        auto *item = datei->findChild<QAction *>(qs(k.name), Qt::FindDirectChildrenOnly);
        if (!item)
            continue;
        // Speichern1 takes the platform's key for Save; Errechnen1 has UnknownKey and so gets F9.
        item->setShortcut(k.standard != QKeySequence::UnknownKey ? QKeySequence(k.standard) : QKeySequence(k.key));
        // Also where the focus is in a field of a page.
        item->setShortcutContext(Qt::WindowShortcut);
    }

    addItems(named(bar->addMenu(u"Ansicht"_s), u"Ansicht1"), window, kAnsicht);
    QMenu *extras = named(bar->addMenu(u"Extras"_s), u"MExtras");
    addItems(extras, window, kExtras);
    addItems(named(bar->addMenu(u"Info"_s), u"Info1"), window, kInfo);
    return extras;
}

} // namespace zensoria
