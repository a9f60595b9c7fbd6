// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zensoria::cli {

struct Options;

// --ausgabe and --uebersicht, the options of the class table with a value.
bool isClassOption(const QString &key);
// Stores the option's value; the error text when it cannot be taken.
QString takeClassOption(Options &options, const QString &key, const QString &value);
// Which outputs go together: exactly one of text, --json and --csv on
// standard output; --ausgabe only with --csv; --ziel/--offen only with text
// or --json; every file written a file of its own, neither a data file nor a
// device. Empty when the mix is usable.
QString classOptionsError(const Options &options);
// Their lines in --help.
QString classOptionsHelp();

} // namespace zensoria::cli
