// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace zensoria {

class Dialogs;
class GesamtqualifikationWindow;
class WindowDialogs;

// How the rest of the program reaches the window for today's rules. Each
// window made here is shown and deletes itself when closed; `dialogs` (the
// program's message boxes) shows the error report, `windowDialogs` the file,
// print and unsaved-changes dialogs (the real ones when none is given; the
// tests give theirs). Both must outlive the window.

// The Extras item "Neues Dokument (900 Punkte)…": asks which rules hold and
// opens a window with an empty document; nothing when the question is cancelled.
GesamtqualifikationWindow *newGesamtqualifikationDocument(
    Dialogs &dialogs, QWidget *near = nullptr, WindowDialogs *windowDialogs = nullptr);

// Whether the file at the path is a document of today's rules (its JSON names
// "zensoria-mss2014" or "zensoria-mss2027" as its format); an 840-point data
// file never is. For `zensoria FILE` and for the 840 main window's "Laden",
// which hand such a file to openGesamtqualifikationFile instead.
bool isGesamtqualifikationFile(const QString &path);

// Opens the file in a new window of today's rules; a file that cannot be read
// is told through the error report and no window stays (nothing returned).
GesamtqualifikationWindow *openGesamtqualifikationFile(
    const QString &path, Dialogs &dialogs, WindowDialogs *windowDialogs = nullptr);

// Closes every open window of today's rules, each asking about its unsaved
// changes first; false as soon as one stays open ("Abbrechen"). The program
// calls it before it ends with the main window, so that no entry is lost.
bool closeAllGesamtqualifikationWindows();

} // namespace zensoria
