// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mss840/TFAnwendung.h"

#include "base/qt/Failure.h"
#include "mss840/storage/Notendatensatz.h"
#include "ui/AccessibleWindow.h"
#include "ui/ContentScrollArea.h"
#include "ui/ErrorReport.h"
#include "ui/OuterSizeKeeper.h"
#include "ui/QtTexts.h"
#include "ui/UnsavedChanges.h"
#include "ui/mss840/MainMenu.h"
#include "ui/mss840/MainWindowPages.h"
#include "ui/mss840/TFName.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <string_view>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

using namespace mss840;

namespace {

// The window's first place and outer size.
constexpr QPoint kPosition(195, 108);
constexpr QSize kOuterSize(585, 486);

QString chooseWithDialog(QWidget *parent, const QString &current)
{
    QFileDialog dialog(parent, u"Adresse zum Speichern"_s, current);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The file is only chosen here; "Speichern" asks before it replaces one.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters({u"Datendateien (*.dat)"_s, u"HTML-Seiten (*.html *.htm)"_s, u"Alle Dateien (*)"_s});
    if (current.endsWith(u".html"_s, Qt::CaseInsensitive) || current.endsWith(u".htm"_s, Qt::CaseInsensitive))
        dialog.selectNameFilter(u"HTML-Seiten (*.html *.htm)"_s);
    dialog.selectFile(current);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

TFAnwendung::TFAnwendung(Dialogs &dialogs, QWidget *parent)
    : QMainWindow(parent), m_dialogs(dialogs), m_sheet(dialogs), m_binding(m_sheet, dialogs)
{
    setObjectName(u"FAnwendung"_s);
    useGermanQtTexts();
    // The secondary windows are plain widgets: a screen reader reads them as windows.
    announcePlainWindowsAsWindows();
    setWindowTitle(u"Abitur Programm"_s);
    // The sheet was laid out for an 8-point font; the family stays the
    // desktop's own.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    m_notebook = new QTabWidget(this);
    m_notebook->setObjectName(u"TabbedNotebook1"_s);
    m_notebook->setAccessibleName(u"Notenblatt"_s);
    const QStringList captions = pageCaptions();
    using namespace mainwindowpages;
    int index = 0;
    for (const Page &page : {settingsPage(*this, m_binding), leistungskursPage(*this, m_binding),
             grundkursPage(*this, m_binding), examPage(*this, m_binding)}) {
        m_notebook->addTab(page.widget, captions[index++]);
        m_firstControls.append(page.firstControl);
    }
    m_notebook->setCurrentIndex(0);

    auto *content = new QWidget;
    auto *cl = new QVBoxLayout(content);
    cl->setContentsMargins(4, 4, 4, 4);
    cl->addWidget(m_notebook);
    auto *area = new ContentScrollArea(content, this);
    setCentralWidget(area);

    m_extras = buildMainMenu(*this, m_binding);
    m_openReport = findChild<QAction *>(u"openReport"_s);
    m_openReport->setEnabled(false); // until a report has been written

    // Every real page change, by tab or by the menu, updates the marker and
    // the oral subject before the new page is painted.
    connect(m_notebook, &QTabWidget::currentChanged, this, [this](int index) {
        guarded([this] { zensoria::TabbedNotebook1Change(m_sheet); });
        focusPage(index);
    });
    m_binding.mirrorAll();
    focusPage(0);

    m_fileChooser = chooseWithDialog;
    m_urlOpener = [](const QUrl &url) { return QDesktopServices::openUrl(url); };

    new OuterSizeKeeper(this, kPosition, kOuterSize, area);
    m_savedEntries = entries();
}

TFAnwendung::~TFAnwendung()
{
    // The sheet and its binding are members: they go before QWidget's
    // destructor deletes the controls. The binding takes its own links along;
    // a page change that the notebook reports while it goes must not reach
    // the sheet either.
    m_notebook->disconnect(this);
}

QStringList TFAnwendung::pageCaptions()
{
    return {u"Einstellungen"_s, u"Leistungskurse"_s, u"Grundkurse"_s, u"Abitur Prüfungen"_s};
}

void TFAnwendung::setSecondaryWindows(TFKombination *kombination, TFName *name, TFReadMe *readMe, TFUeber *ueber)
{
    if (m_name)
        disconnect(m_name, nullptr, this, nullptr);
    m_kombination = kombination;
    m_name = name;
    m_readMe = readMe;
    m_ueber = ueber;
    if (m_name)
        connect(m_name, &TFName::weiter, this, &TFAnwendung::MInichtdaClick);
}

void TFAnwendung::guarded(const std::function<void()> &handler)
{
    runGuarded(m_dialogs, handler);
}

void TFAnwendung::focusPage(int index)
{
    QWidget *first = m_firstControls.value(index);
    if (!first)
        return;
    first->setFocus(Qt::OtherFocusReason);
    // A point cell's "0" is selected, ready to be typed over; the path is
    // worth more than a stray key and stays as it is.
    if (auto *e = qobject_cast<QLineEdit *>(first); e && index > 0)
        e->selectAll();
}

QByteArray TFAnwendung::entries() const
{
    QByteArray bytes;
    try {
        bytes = record::toByteArray(record::fromSheet(m_sheet));
    } catch (const Failure &) {
        return {}; // a text that is no number: unlike any saved record
    }
    // Where the file goes is not what it holds.
    for (const record::Entry &e : record::kLayout)
        if (std::u16string_view(e.field) == u"EADD")
            bytes.replace(e.offset, e.size(), QByteArray(e.size(), '\0'));
    return bytes;
}

bool TFAnwendung::hasUnsavedEntries() const
{
    return entries() != m_savedEntries;
}

UnsavedChangesQuestion &TFAnwendung::unsavedQuestion()
{
    return m_unsavedQuestion ? *m_unsavedQuestion : standardUnsavedChangesQuestion();
}

bool TFAnwendung::mayEnd()
{
    if (!hasUnsavedEntries())
        return true;
    switch (unsavedQuestion().unsavedChanges(
        this, u"Die Eingaben wurden seit dem letzten Speichern geändert. Sollen sie gespeichert werden?"_s)) {
    case UnsavedChangesQuestion::Answer::Save:
        Pspeichern();
        return !hasUnsavedEntries();
    case UnsavedChangesQuestion::Answer::Discard:
        return true;
    case UnsavedChangesQuestion::Answer::Cancel:
        break;
    }
    return false;
}

void TFAnwendung::closeEvent(QCloseEvent *event)
{
    // Unsaved entries of the sheet are asked about first ("Speichern" saves
    // as the button does, and the program ends only when that worked); then
    // each other window with unsaved entries asks, and "Abbrechen" keeps the
    // program running.
    if (!mayEnd() || (m_otherWindows && !m_otherWindows->closeAll())) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

void TFAnwendung::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Back from a secondary window the focus is where the user left it.
    if (!focusWidget())
        focusPage(m_notebook->currentIndex());
}

} // namespace zensoria
