// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

namespace zensoria::cli {

// Writes "zensoria-auswertung: TEXT" as one line on standard error and
// flushes it. Every text goes through the one masking (base::visibleText()):
// file names and a file's own texts may hold anything.
void complain(const std::string &text);
void complain(const QString &text);

} // namespace zensoria::cli
