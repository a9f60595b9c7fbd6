// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheet/Notenblatt.h"

#include <QHash>
#include <QMainWindow>
#include <QPoint>
#include <functional>

class QAction;
class QActionGroup;
class QCloseEvent;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QMoveEvent;
class QShowEvent;
class QTabWidget;

namespace zensoria {

class Dialogs;
class TFKombination;
class TFName;
class TFReadMe;
class TFUeber;

// The main window: the grade sheet on four pages, the main menu with the two
// option groups and the buttons of the settings page. It owns the sheet and
// mirrors it: every data widget carries its field's name as objectName and
// shows what the sheet holds; what the user does goes into the sheet at once.
class TFAnwendung : public QMainWindow {
    Q_OBJECT
public:
    explicit TFAnwendung(Dialogs &dialogs, QWidget *parent = nullptr);
    ~TFAnwendung() override;

    Notenblatt &sheet() { return m_sheet; }

    // The secondary windows are created after the main window, so they are
    // handed over afterwards. FName's "Weiter" runs MInichtdaClick.
    void setSecondaryWindows(TFKombination *kombination, TFName *name, TFReadMe *readMe, TFUeber *ueber);

    // Chooses an entry of a popup menu: by default the menu runs modally at
    // the given place; tests answer in its stead. A null result picks nothing.
    using PopupChooser = std::function<QAction *(QMenu &menu, const QPoint &globalPos)>;
    void setPopupChooser(PopupChooser chooser) { m_popupChooser = std::move(chooser); }

    // The page captions in notebook order.
    static QStringList pageCaptions();

signals:
    // The main window has closed: the program ends.
    void closed();

public slots:
    void Pnummer();
    void BnotenClick();
    void Pspeichern();
    void PLaden();
    void Errechnen1Click();
    void pHTMLspeichern();
    void MInichtdaClick();
    void Tschuss();
    void BherausClick();
    void InformationenClick();
    void BeachtenClick();
    void UeberClick();
    void Einstellungen1Click();
    void Leistungskurse1Click();
    void Grundkurse1Click();
    void AbiturPrfungen1Click();
    void NautoNachfrageClick();
    void NautoEinClick();
    void NautoAusClick();
    void BFalscheinClick();
    void BFalschausClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void guarded(const std::function<void()> &handler);
    void openSecondary(QWidget *window, const std::function<void()> &show);
    void buildMenu();
    QWidget *buildSettingsPage();
    QWidget *buildLeistungskursPage();
    QWidget *buildGrundkursPage();
    QWidget *buildExamPage();

    // Widgets bound to sheet fields.
    QLineEdit *fieldEdit(const QString &name);
    QLabel *fieldLabel(const QString &name);
    template <class W> W *bind(W *widget, const QString &name);
    void openPopup(const QString &field, const QPoint &localPos);
    void showPage(int index);
    void checkOption(const QString &item);

    void mirror(const QString &name);
    void placeAbgestuft();
    void keepOuterSize();

    Dialogs &m_dialogs;
    Notenblatt m_sheet;
    QHash<QString, QWidget *> m_widgets;
    QHash<QString, QAction *> m_actions;
    QTabWidget *m_notebook = nullptr;
    QGridLayout *m_examGrid = nullptr;
    QPushButton *m_nummer = nullptr;
    TFKombination *m_kombination = nullptr;
    TFName *m_name = nullptr;
    TFReadMe *m_readMe = nullptr;
    TFUeber *m_ueber = nullptr;
    PopupChooser m_popupChooser;
    bool m_outerSizeSet = false;
};

} // namespace zensoria
