// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zensoria::cli {

using namespace Qt::Literals::StringLiterals;

struct Options {
    bool help = false;
    bool version = false;
    bool json = false;
    bool csv = false;
    std::optional<QString> htmlPath;
    QString name = u"Ihr Name"_s;
    QStringList dataFiles;
    std::optional<QString> ausgabePath;    // the CSV table into this file instead of standard output
    std::optional<QString> uebersichtPath; // the class overview page
    // The planner: --ziel and --offen as given (checked by parseCommandLine).
    std::optional<QString> ziel;
    std::optional<QString> offen;
    std::optional<int> threads;  // -j N; without it every processor
    bool zusatzpruefung = false; // the table of every additional oral result
    // The Kursliste: --kursliste TABELLE, --dokumente ORDNER [--ueberschreiben],
    // --vorlage mss2014|mss2027, --als-kursliste AUS (checked by parseCommandLine).
    std::optional<QString> kursliste;
    std::optional<QString> dokumente;
    bool ueberschreiben = false;
    std::optional<QString> vorlage;
    std::optional<QString> alsKursliste;
    // A folder among the data files stands for its *.dat and *.json files in
    // name order; its other files are named here (as paths in the folder).
    QStringList skippedFiles;
    QStringList folderNotes;  // for standard error: what each folder left out
    bool emptyFolder = false; // a folder without data files: nothing of it evaluated, status 1
};

struct ParseResult {
    Options options;
    QString error; // empty when the command line is usable
    QString note;  // a hint for standard error that does not stop the run
};

// Reads the arguments after the program name. "--" ends the options, so a
// data file whose name starts with "-" can still be given.
ParseResult parseCommandLine(const QStringList &arguments);

// Whether two paths name the same file: existing files by identity (device
// and inode), others by their absolute paths.
bool isSameFile(const QString &a, const QString &b);
// A device, a pipe or a socket at the path (never replaced by a written file).
bool isSpecialFile(const QString &path);

// The one-line form, for the short text after a wrong call.
QString usageLine();
// The full help of --help.
QString helpText();
// The line of --version.
QString versionText();

} // namespace zensoria::cli
