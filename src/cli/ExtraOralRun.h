// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/DocumentEvaluation.h"
#include "batch/FileEvaluation.h"
#include "cli/CommandLine.h"

#include <QByteArray>
#include <QString>

namespace zensoria::cli {

using batch::AbiPro2010Evaluation;
using batch::FileEvaluation;

// --zusatzpruefung: "Lohnt sich eine zusätzliche mündliche Prüfung?" for
// documents of today's rules.
bool isExtraOralOption(const QString &arg);
// After all arguments: the options it does not go with; empty when fine.
QString extraOralError(const Options &options);

// The line of the usage and the option's lines of --help.
QString extraOralUsageLine();
QString extraOralHelp();

// The answer for one evaluated document as a text block or a JSON line; a
// file that could not be evaluated is told as without the option.
QByteArray extraOralOutput(const AbiPro2010Evaluation &evaluation, bool json);
// A data file of the 840-point rules: its error when it could not be
// evaluated, else that the option is for documents of today's rules.
QByteArray extraOralRefusal(const FileEvaluation &evaluation, bool json);

} // namespace zensoria::cli
