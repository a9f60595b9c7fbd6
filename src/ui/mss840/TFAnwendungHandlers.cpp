// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers of the main window. Each runs its operation on the sheet
// inside the standard error report and adds nothing but window work.
#include "ui/mss840/TFAnwendung.h"

#include "base/qt/Failure.h"
#include "mss840/evaluation/Errechnen.h"
#include "mss840/storage/DataFile.h"
#include "ui/ErrorReport.h"
#include "ui/UnsavedChanges.h"
#include "ui/mss840/PlannerWindow.h"
#include "ui/mss840/TFKombination.h"
#include "ui/mss840/TFName.h"
#include "ui/mss840/TFReadMe.h"
#include "ui/mss840/TFUeber.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

using namespace mss840;

namespace {

// "Laden" replaces every point with the file's: the question whether the
// points are to be reset first (the reset of a new choice asks it) would
// change nothing whatever the answer, so it is not asked; the load goes on
// as after "Nein", as a file given at the start loads.
class ResetWithoutAsking : public ForwardingDialogs {
public:
    using ForwardingDialogs::ForwardingDialogs;
    bool ask(const QString &text, const QString &caption) override
    {
        if (caption == u"Noten zurücksetzen")
            return false;
        return ForwardingDialogs::ask(text, caption);
    }
};

// The sheet talks to its own dialogs again, whatever happens.
struct DialogsRestored {
    Notenblatt &sheet;
    Dialogs &dialogs;
    ~DialogsRestored() { sheet.setDialogs(dialogs); }
};

} // namespace

void TFAnwendung::Pnummer()
{
    guarded([this] { zensoria::Pnummer(m_sheet); });
}

void TFAnwendung::BnotenClick()
{
    guarded([this] { zensoria::BnotenClick(m_sheet); });
}

bool TFAnwendung::showSaveOutcome(Dialogs &dialogs, const SaveOutcome &outcome)
{
    switch (outcome.kind) {
    case SaveOutcome::Kind::Written:
        dialogs.message(outcome.text);
        return true;
    case SaveOutcome::Kind::Declined:
        return false;
    case SaveOutcome::Kind::Failed:
        showErrorReport(m_dialogs, outcome.text);
        return false;
    }
    return false;
}

bool TFAnwendung::mayReplaceEntries()
{
    if (!hasUnsavedEntries())
        return true;
    // The entries belong to the file they were last saved to or loaded
    // from: "Speichern" writes them there, not into the file about to be
    // loaded. Entries that never had a file get one chosen first.
    const QString file = m_entriesFile;
    const QString question = file.isEmpty()
        ? u"Die Eingaben wurden noch nicht gespeichert. Sollen sie vor dem Laden gespeichert werden?"_s
        : u"Die Eingaben wurden seit dem letzten Speichern geändert. Sollen sie vor dem Laden in „%1“ "
          u"gespeichert werden?"_s.arg(QFileInfo(file).fileName());
    switch (unsavedQuestion().unsavedChanges(this, question)) {
    case UnsavedChangesQuestion::Answer::Save:
        break;
    case UnsavedChangesQuestion::Answer::Discard:
        return true;
    case UnsavedChangesQuestion::Answer::Cancel:
        return false;
    }
    const QString toLoad = m_sheet.text(u"EADD"_s);
    const QString home = file.isEmpty() ? m_fileChooser(this, QString()) : file;
    if (home.isEmpty())
        return false;
    m_sheet.setText(u"EADD"_s, QDir::toNativeSeparators(home));
    Pspeichern();
    m_sheet.setText(u"EADD"_s, toLoad);
    return !hasUnsavedEntries();
}

void TFAnwendung::Pspeichern()
{
    guarded([this] {
        if (showSaveOutcome(m_sheet.dialogs(), mss840::Pspeichern(m_sheet))) {
            m_savedEntries = entries();
            m_entriesFile = m_sheet.text(u"EADD"_s);
        }
    });
}

void TFAnwendung::PLaden()
{
    guarded([this] {
        // A document of today's rules opens in its own window; the sheet of
        // the 840 points stays as it is.
        const QString path = m_sheet.text(u"EADD"_s);
        if (m_otherWindows && m_otherWindows->openFile(path))
            return;
        // Only a file that is there can replace the entries: for any other
        // path the load just says that it failed, and nothing is asked.
        if (QFileInfo(path).isFile() && !mayReplaceEntries())
            return;
        LoadOutcome outcome = LoadOutcome::Refused;
        {
            ResetWithoutAsking withoutReset(m_sheet.dialogs());
            const DialogsRestored restore{m_sheet, m_sheet.dialogs()};
            m_sheet.setDialogs(withoutReset);
            outcome = mss840::PLaden(m_sheet);
        }
        if (outcome == LoadOutcome::Loaded) {
            m_savedEntries = entries();
            m_entriesFile = m_sheet.text(u"EADD"_s);
        } else {
            showLoadRefusal(m_sheet.dialogs());
        }
    });
}

void TFAnwendung::Errechnen1Click()
{
    guarded([this] { pErrechnen(m_sheet); });
}

// Opening a secondary window: the main window hides, then the other one shows.
void TFAnwendung::openSecondary(QWidget *window, const std::function<void()> &show)
{
    guarded([&] {
        if (!window)
            return;
        hide();
        show();
    });
}

void TFAnwendung::pHTMLspeichern()
{
    openSecondary(m_name, [this] { m_name->show(); });
}

void TFAnwendung::MInichtdaClick()
{
    const QString path = QFileInfo(m_sheet.text(u"EADD"_s)).absoluteFilePath();
    guarded([&] {
        // The report's question and message are the window's own dialogs,
        // whatever the sheet answers with.
        SaveOutcome outcome;
        {
            const DialogsRestored restore{m_sheet, m_sheet.dialogs()};
            m_sheet.setDialogs(m_dialogs);
            outcome = pHTMLAusgabe(m_sheet, m_name ? m_name->name() : QString());
        }
        if (showSaveOutcome(m_dialogs, outcome)) {
            m_lastReport = path;
            m_openReport->setEnabled(true);
        }
    });
}

void TFAnwendung::openReport()
{
    guarded([this] {
        if (m_lastReport.isEmpty())
            return;
        const QString shown = QDir::toNativeSeparators(m_lastReport);
        if (!QFileInfo(m_lastReport).isFile())
            throw Failure(u"Der Bericht „%1“ ist nicht mehr vorhanden"_s.arg(shown));
        if (!m_urlOpener(QUrl::fromLocalFile(m_lastReport)))
            throw Failure(u"Der Bericht „%1“ konnte nicht im Browser geöffnet werden"_s.arg(shown));
    });
}

void TFAnwendung::openPlanner()
{
    guarded([this] { PlannerWindow::open(m_sheet, this); });
}

void TFAnwendung::choosePath()
{
    guarded([this] {
        const QString chosen = m_fileChooser(this, m_sheet.text(u"EADD"_s));
        if (!chosen.isEmpty())
            m_sheet.setText(u"EADD"_s, QDir::toNativeSeparators(chosen));
    });
}

void TFAnwendung::Tschuss()
{
    guarded([this] { close(); });
}

void TFAnwendung::BherausClick()
{
    openSecondary(m_kombination, [this] { m_kombination->show(); });
}

void TFAnwendung::InformationenClick()
{
    openSecondary(m_readMe, [this] { m_readMe->openInformationen(); });
}

void TFAnwendung::BeachtenClick()
{
    openSecondary(m_readMe, [this] { m_readMe->openBeachten(); });
}

void TFAnwendung::UeberClick()
{
    openSecondary(m_ueber, [this] { m_ueber->show(); });
}

void TFAnwendung::showPage(int index)
{
    // The page already current stays: no change, no TabbedNotebook1Change.
    if (m_notebook->currentIndex() != index)
        m_notebook->setCurrentIndex(index);
}

void TFAnwendung::Einstellungen1Click()
{
    showPage(0);
}
void TFAnwendung::Leistungskurse1Click()
{
    showPage(1);
}
void TFAnwendung::Grundkurse1Click()
{
    showPage(2);
}
void TFAnwendung::AbiturPrfungen1Click()
{
    showPage(3);
}

void TFAnwendung::NautoNachfrageClick()
{
    m_binding.check(u"NautoNachfrage"_s);
}
void TFAnwendung::NautoEinClick()
{
    m_binding.check(u"NautoEin"_s);
}
void TFAnwendung::NautoAusClick()
{
    m_binding.check(u"NautoAus"_s);
}
void TFAnwendung::BFalscheinClick()
{
    m_binding.check(u"BFalschein"_s);
}
void TFAnwendung::BFalschausClick()
{
    m_binding.check(u"BFalschaus"_s);
}

} // namespace zensoria
