// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CommandLine.h"
#include "planner/Planner.h"

#include <QByteArray>
#include <QString>
#include <string>

namespace zensoria::cli {

// --ziel and --offen: "Was brauche ich noch?" on the command line.
bool isPlanningOption(const QString &key);
// Takes the value of --ziel or --offen into the options; the error text (naming
// the valid values) when the value is not one, else empty.
QString takePlanningOption(Options &options, const QString &key, const QString &value);
// After all arguments: --ziel needs --offen and the other way round; empty when fine.
QString planningError(const Options &options);
bool isPlanning(const Options &options);

// The second line of the usage and the options' lines of --help.
QString planningUsageLine();
QString planningHelp();

// The checked values of a valid planning call.
planner::Target planningTarget(const Options &options);
planner::OpenGroups planningGroups(const Options &options);

// The text block and the JSON line of one planned file.
QString planText(
    const QString &file, const planner::Plan &plan, const planner::OpenGroups &open, planner::Target target);
QByteArray planJson(const QString &file, const std::string &regelwerk, const planner::Plan &plan,
    const planner::OpenGroups &open, planner::Target target);

// Plans every data file and writes the answers to standard output; a file
// that cannot be evaluated is reported as without the planner. Returns the
// exit status.
int runPlanning(const Options &options);

} // namespace zensoria::cli
