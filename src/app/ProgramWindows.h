// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/mss840/TFAnwendung.h"

namespace zensoria {

class Dialogs;
class WindowDialogs;

// The program's windows beside the 840 sheet's, wired to its main window:
// the Extras items "Neues Dokument (900 Punkte)…" (first) and "Klasse
// auswerten…" (last), a document of today's rules that "Laden" meets, and
// the end of the program, which closes those windows first. The program
// makes one for its main window; no window knows another.
class ProgramWindows : public TFAnwendung::OtherWindows {
public:
    // `dialogs` shows the error report; both must outlive this.
    ProgramWindows(TFAnwendung &main, Dialogs &dialogs);
    ~ProgramWindows() override;
    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

    // The file, print and unsaved-changes dialogs of the windows for today's
    // rules (the real ones unless a test hands in its own).
    void setWindowDialogs(WindowDialogs *dialogs) { m_windowDialogs = dialogs; }

    // "Extras" > "Neues Dokument (900 Punkte)…" (and `zensoria --neu`): asks
    // which rules hold and opens an empty document in a window of its own.
    void newDocument();
    // "Extras" > "Klasse auswerten…": the class window beside the main window.
    void openClassWindow();

    bool openFile(const QString &path) override;
    bool closeAll() override;

private:
    TFAnwendung &m_main;
    Dialogs &m_dialogs;
    WindowDialogs *m_windowDialogs = nullptr;
};

} // namespace zensoria
