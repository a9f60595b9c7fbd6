// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>

class QAction;
class QActionGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QWidget;

namespace zensoria {

class Dialogs;
namespace mss840 {
class Notenblatt;
}

// The link between the sheet and the main window's controls. It makes the
// control of a field (named like the field), shows what the sheet holds
// whenever a field changes, and hands the user's edits, clicks and popup
// picks to the sheet at once, each inside the standard error report.
class SheetBinding : public QObject {
    Q_OBJECT
public:
    // Chooses an entry of a popup menu: by default the menu runs modally at
    // the given place; tests answer in its stead. A null result picks nothing.
    using PopupChooser = std::function<QAction *(QMenu &menu, const QPoint &globalPos)>;

    SheetBinding(mss840::Notenblatt &sheet, Dialogs &dialogs);

    // The controls of fields, created with `parent` and bound to their field.
    QLineEdit *edit(const QString &name, QWidget *parent);
    QLabel *label(const QString &name, QWidget *parent);
    QRadioButton *choiceButton(const QString &name, QWidget *parent);
    QCheckBox *checkField(const QString &name, QWidget *parent);
    // An option item of the main menu: checkable, in `group`, captioned with the field's text.
    QAction *optionItem(const QString &name, QMenu *menu, QActionGroup *group);

    // Checks a choice button or option item in the sheet, as its click does.
    void check(const QString &name);

    const mss840::Notenblatt &sheet() const { return m_sheet; }

    // The control bound to a field, nullptr for none.
    QWidget *widget(const QString &name) const { return m_widgets.value(name); }

    void setPopupChooser(PopupChooser chooser) { m_popupChooser = std::move(chooser); }

    // Shows every field as the sheet holds it now.
    void mirrorAll();

signals:
    // A field's control has just been brought up to date with the sheet.
    void mirrored(const QString &name, QWidget *widget);

private:
    template <class W> W *bind(W *widget, const QString &name);
    void mirror(const QString &name);
    void openPopup(const QString &field, const QPoint &localPos);
    // The names a screen reader speaks: each cell with its subject and
    // semester ("Englisch, 11/2"), each examination with its subject. They
    // follow the subject names and the oral choice.
    void nameForScreenReaders();
    void guarded(const std::function<void()> &handler);

    mss840::Notenblatt &m_sheet;
    Dialogs &m_dialogs;
    QHash<QString, QWidget *> m_widgets;
    QHash<QString, QAction *> m_actions;
    PopupChooser m_popupChooser;
};

} // namespace zensoria
