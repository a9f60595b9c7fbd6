// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace zensoria {

// What the window program's command line asks for.
struct StartOptions {
    bool help = false;
    bool version = false;
    // --neues-dokument: a new document of today's rules, the rules asked
    // for as "Extras" > "Neues Dokument (900 Punkte)…" asks.
    bool newDocument = false;
    QString dataFile; // empty: start with the empty sheet
    QString error;    // empty when the command line is usable
};

// Reads the whole command line, the program name first. It runs before the
// application object exists, so --help, --version and a wrong call need no
// display; Qt's own options (-platform, -style, -session ...) are accepted
// here and left to the application, which takes them out itself.
StartOptions parseStartArguments(const QStringList &arguments);

// The one-line form, for the short text after a wrong call.
QString startUsageLine();
// The full help of --help.
QString startHelpText();
// The line of --version.
QString startVersionText();

} // namespace zensoria
