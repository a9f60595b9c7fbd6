// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The Kursliste on the command line: --kursliste TABELLE (with the class
// outputs, and --dokumente ORDNER [--ueberschreiben]), --vorlage
// mss2014|mss2027 and --als-kursliste AUS.
namespace zensoria::cli {

struct Options;

// --kursliste, --dokumente, --vorlage and --als-kursliste: the options with a value.
bool isClassListOption(const QString &key);
QString takeClassListOption(Options &options, const QString &key, const QString &value);
// What goes together with them; empty when the call is usable.
QString classListError(const Options &options);
// Their lines of the usage and of --help.
QString classListUsageLine();
QString classListHelp();

// Whether the call is one of these, and its run (the exit status).
bool isClassListRun(const Options &options);
int runClassList(const Options &options);

} // namespace zensoria::cli
