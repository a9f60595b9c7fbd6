// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mss840/SheetBinding.h"

#include "mss840/sheet/Notenblatt.h"
#include "mss840/sheet/SubjectMenus.h"
#include "ui/ErrorReport.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

using namespace mss840;

namespace {

// Keeps Qt controls and the fields of a sheet in step, matched by field name. User input runs from
// a widget's signal through guarded into the sheet; the sheet's fieldChanged then runs mirror,
// which writes text, check state, colour and visibility back to the control. A field without a
// control is passed over. Creating a control does not yet show its field's state, so mirrorAll has
// to run once they all exist. Beside this, the code gives screen readers the role and name of the
// controls.
QColor colourOf(TextColour c, const QColor &black)
{
    switch (c) {
    case TextColour::Green:
        return QColor(0, 128, 0);
    case TextColour::Red:
        return QColor(255, 0, 0);
    case TextColour::Black:
        break;
    }
    return black;
}

// Sets the text colour of every colour group but the disabled one, so that a
// disabled control keeps the style's own grey.
void setTextColour(QWidget *w, QPalette::ColorRole role, const QColor &colour)
{
    QPalette p = w->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, role, colour);
    w->setPalette(p);
}

// A choice button of the sheet is exclusive by the sheet's rule, not Qt's
// (the sheet may uncheck all of a group), so Qt would announce it as a check
// box. It is what it looks like: a radio button.
class ChoiceButtonAccessible : public QAccessibleWidget {
public:
    explicit ChoiceButtonAccessible(QRadioButton *button) : QAccessibleWidget(button, QAccessible::RadioButton) { }
    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        // An accessible name set on the button goes first; otherwise its caption serves without
        // the shortcut mark, so "&Ja" is read as "Ja".
        if (t == QAccessible::Name && text.isEmpty())
            text = button()->text().remove(u'&');
        return text;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        // click() emits clicked, so a press from a screen reader takes the same way through
        // check() as the mouse does.
        if (action == pressAction() && button()->isEnabled())
            button()->click();
    }

private:
    QRadioButton *button() const { return static_cast<QRadioButton *>(widget()); }
};

// Qt asks the factory about objects of many kinds; nullptr leaves an object to the other factories
// and to Qt's own interfaces.
QAccessibleInterface *choiceButtonAccessible(const QString &, QObject *object)
{
    auto *button = qobject_cast<QRadioButton *>(object);
    if (button && button->property("zensoriaChoice").toBool())
        return new ChoiceButtonAccessible(button);
    return nullptr;
}

// Takes 1 to 4 and has no range check: 1 gives "11/2", 4 gives "13".
QString semesterOf(int semester)
{
    static const QString names[] = {u"11/2"_s, u"12/1"_s, u"12/2"_s, u"13"_s};
    return names[semester - 1];
}

} // namespace

SheetBinding::SheetBinding(Notenblatt &sheet, Dialogs &dialogs) : m_sheet(sheet), m_dialogs(dialogs)
{
    connect(&m_sheet, &Notenblatt::fieldChanged, this, &SheetBinding::mirror);
    // The factory list belongs to the whole process, so the static installs the function once,
    // however many bindings are made.
    static const bool factory = [] {
        QAccessible::installFactory(choiceButtonAccessible);
        return true;
    }();
    Q_UNUSED(factory);
    m_popupChooser = [](QMenu &menu, const QPoint &globalPos) { return menu.exec(globalPos); };
}

void SheetBinding::guarded(const std::function<void()> &handler)
{
    runGuarded(m_dialogs, handler);
}

// Names are keys: binding a second control to the same name would replace the first in the hash,
// and the first would no longer be mirrored.
template <class W> W *SheetBinding::bind(W *widget, const QString &name)
{
    widget->setObjectName(name);
    m_widgets.insert(name, widget);
    return widget;
}

QLineEdit *SheetBinding::edit(const QString &name, QWidget *parent)
{
    auto *e = bind(new QLineEdit(parent), name);
    const Field &f = m_sheet.field(name);
    e->setReadOnly(f.readOnly);
    // textEdited reports typing but not setText, so what mirror writes into the field does not
    // come back as an edit.
    if (!f.readOnly) {
        // Keystroke by keystroke, as the sheet's rules expect.
        connect(e, &QLineEdit::textEdited, this,
            [this, name](const QString &text) { guarded([&] { m_sheet.setText(name, text); }); });
    }
    // Only whether there is a menu is settled here; which one is asked again at each opening. A
    // field without one keeps Qt's standard edit menu.
    if (!f.menu.isEmpty()) {
        e->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(
            e, &QWidget::customContextMenuRequested, this, [this, name](const QPoint &pos) { openPopup(name, pos); });
    }
    return e;
}

QLabel *SheetBinding::label(const QString &name, QWidget *parent)
{
    auto *l = bind(new QLabel(parent), name);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QRadioButton *SheetBinding::choiceButton(const QString &name, QWidget *parent)
{
    auto *rb = bind(new QRadioButton(parent), name);
    // The sheet keeps the group exclusive and may uncheck all buttons.
    rb->setAutoExclusive(false);
    // Marks the button for choiceButtonAccessible. Qt keeps the interface it has once made for an
    // object, so the mark has to stand before the accessible description or anything else can call
    // for one.
    rb->setProperty("zensoriaChoice", true);
    rb->setAccessibleDescription(name.startsWith(u"RBLK") ? u"abgestuft"_s : u"mündliches Prüfungsfach"_s);
    connect(rb, &QRadioButton::clicked, this, [this, name] { check(name); });
    return rb;
}

QCheckBox *SheetBinding::checkField(const QString &name, QWidget *parent)
{
    auto *cb = bind(new QCheckBox(parent), name);
    connect(cb, &QCheckBox::clicked, this, [this, name](bool checked) {
        guarded([&] { m_sheet.setChecked(name, checked); });
        // Qt has already toggled the box by now; mirroring puts it back if the sheet holds another
        // value after the call.
        mirror(name);
    });
    return cb;
}

// Connects no signal: a click on the item reaches the sheet only where the caller leads it to
// check().
QAction *SheetBinding::optionItem(const QString &name, QMenu *menu, QActionGroup *group)
{
    QAction *a = menu->addAction(m_sheet.text(name));
    a->setObjectName(name);
    a->setCheckable(true);
    group->addAction(a);
    m_actions.insert(name, a);
    return a;
}

void SheetBinding::check(const QString &name)
{
    guarded([&] { m_sheet.setChecked(name, true); });
    // A click on the checked button unchecks it in the widget; the sheet keeps it.
    mirror(name);
}

void SheetBinding::mirrorAll()
{
    for (const Field &f : m_sheet.fields())
        mirror(f.name);
    nameForScreenReaders();
}

void SheetBinding::nameForScreenReaders()
{
    // Leaves out fields without a control and names that have not changed, since setting a name
    // also notifies assistive tools.
    const auto name = [this](const QString &field, const QString &text) {
        if (QWidget *w = m_widgets.value(field); w && w->accessibleName() != text)
            w->setAccessibleName(text);
    };
    name(u"EADD"_s, u"Adresse zum Speichern"_s);
    name(u"EKN"_s, u"Kursnummer"_s);
    // A row is called by its subject, or by its place while it has none.
    const auto subject = [this](int row) {
        // Rows count from 0: 0 to 2 are Leistungskurse, 3 to 8 Grundkurse, the rest Wahlkurse. Row
        // 4 without a subject is thus "Grundkurs 2", row 9 "Wahlkurs 1". The text "Name" counts as
        // no subject.
        const QString prefix = QString::fromUtf16(kRows[size_t(row)]);
        const QString field = row < 3 ? prefix + u"N"_s : prefix;
        const QString text = m_sheet.text(field).trimmed();
        const QString place = row < 3 ? u"Leistungskurs %1"_s.arg(row + 1)
            : row < 9                 ? u"Grundkurs %1"_s.arg(row - 2)
                                      : u"Wahlkurs %1"_s.arg(row - 8);
        return text.isEmpty() || text == u"Name" ? place : text;
    };
    for (int row = 0; row < int(kRows.size()); ++row) {
        const QString prefix = QString::fromUtf16(kRows[size_t(row)]);
        name(row < 3 ? prefix + u"N"_s : prefix,
            row < 3       ? u"Leistungskurs %1, Fach"_s.arg(row + 1)
                : row < 9 ? u"Grundkurs %1, Fach"_s.arg(row - 2)
                          : u"Wahlkurs %1, Fach"_s.arg(row - 8));
        for (int s = 1; s <= 4; ++s)
            name(cellName(prefix, s), u"%1, %2"_s.arg(subject(row), semesterOf(s)));
    }
    for (int n = 1; n <= 3; ++n)
        name(composed(u"EALK", n), u"%1, Prüfung"_s.arg(subject(n - 1)));
    // 0 means that no button of the group is checked. Otherwise the number counts from 1 and the
    // Grundkurse start at row 3, so button 1 leads to row 3 by oral + 2.
    const int oral = m_sheet.checkedIn(u"RBGK", 6);
    name(u"EAGK4"_s, oral ? u"%1, mündliche Prüfung"_s.arg(subject(oral + 2)) : u"mündliches Prüfungsfach, Prüfung"_s);
    name(u"EBLL"_s, u"Besondere Lernleistung (BLL), Punkte"_s);
}

void SheetBinding::mirror(const QString &name)
{
    // An option item follows the checked state alone; its caption stays as it was when the item
    // was made.
    if (QAction *a = m_actions.value(name)) {
        a->setChecked(m_sheet.checked(name));
        return;
    }
    QWidget *w = m_widgets.value(name);
    if (!w)
        return;
    const Field &f = m_sheet.field(name);

    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        // setText moves the cursor to the end and drops the selection, so while the user types in
        // the middle of a text the field must not be rewritten with what it already shows.
        if (e->text() != f.text)
            e->setText(f.text);
    } else if (auto *l = qobject_cast<QLabel *>(w)) {
        l->setText(f.text);
    } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        b->setText(f.text);
        b->setChecked(f.checked);
    }
    w->setEnabled(f.enabled);

    if (w->font().bold() != f.bold) {
        QFont font = w->font();
        font.setBold(f.bold);
        w->setFont(font);
    }
    // Line edits draw their text with another palette role than labels and buttons do.
    const QPalette::ColorRole role = qobject_cast<QLineEdit *>(w) ? QPalette::Text : QPalette::WindowText;
    // Black stands for the application's default text colour for this widget. The widget's own
    // palette would not do as the source, since it may still hold the green or red set earlier.
    const QColor colour = colourOf(f.colour, QApplication::palette(w).color(QPalette::Active, role));
    if (w->palette().color(QPalette::Active, role) != colour)
        setTextColour(w, role, colour);

    // A result that appears or goes keeps its place, so the page does not jump.
    QSizePolicy sp = w->sizePolicy();
    if (!sp.retainSizeWhenHidden()) {
        sp.setRetainSizeWhenHidden(true);
        w->setSizePolicy(sp);
    }
    // Goes out before the visibility below is changed, so a receiver finds text, colour and font
    // up to date but must not rely on the widget being shown or hidden yet.
    emit mirrored(name, w);
    // These fields feed the spoken names of other controls: a subject names its whole row, the
    // oral choice names the examination.
    if (f.rule == Rule::RepeatLK || f.rule == Rule::RepeatGK || name == u"EWK1" || name == u"EWK2"
        || name.startsWith(u"RBGK"))
        nameForScreenReaders();
    // Equal values mean a mismatch: hidden and to be shown, or the reverse. isHidden tells the
    // widget's own setting, whereas isVisible would also be false on a notebook page that is not
    // in front.
    if (w->isHidden() == f.shown)
        w->setVisible(f.shown);
}

void SheetBinding::openPopup(const QString &field, const QPoint &localPos)
{
    guarded([&] {
        const QString menuName = m_sheet.menu(field);
        const Menu *m = findMenu(menuName);
        if (!m || m->items.empty())
            return; // PMnon: a fixed subject opens nothing
        QWidget *w = m_widgets.value(field);
        QMenu menu(w->window());
        menu.setObjectName(menuName);
        for (const MenuItem &item : m->items) {
            QAction *a = menu.addAction(QString::fromUtf16(item.caption));
            a->setObjectName(QString::fromUtf16(item.component));
        }
        // The request gives a position within the field, while the menu opens at a screen
        // position.
        QAction *picked = m_popupChooser(menu, w->mapToGlobal(localPos));
        // The actions were added in the order of the items, so the position of the pick is the
        // item's index: the third entry gives 2. A null pick is not in the list and gives -1. The
        // menu and its actions end with this block, so only the index goes on.
        const int index = int(menu.actions().indexOf(picked));
        if (index >= 0)
            pickMenuItem(m_sheet, menuName, index, field);
    });
}

} // namespace zensoria
