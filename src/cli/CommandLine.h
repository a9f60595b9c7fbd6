// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zensoria::cli {

using namespace Qt::Literals::StringLiterals;

struct Options {
    bool help = false;
    bool json = false;
    std::optional<QString> htmlPath;
    QString name = u"Ihr Name"_s;
    QStringList dataFiles;
    std::optional<int> threads; // -j N; without it every processor
};

struct ParseResult {
    Options options;
    QString error; // empty when the command line is usable
    QString note;  // a hint for standard error that does not stop the run
};

// Reads the arguments after the program name. "--" ends the options, so a
// data file whose name starts with "-" can still be given.
ParseResult parseCommandLine(const QStringList &arguments);

// The one-line form, for the short text after a wrong call.
QString usageLine();
// The full help of --help.
QString helpText();

} // namespace zensoria::cli
