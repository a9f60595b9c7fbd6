// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zensoria {

// The texts of the read-me window; lines are separated by '\n', leading
// blanks are part of the text.
QString readMeText();    // MReadMe
QString functionsText(); // MFunktionen
QString beachtenText();  // MBeachten

} // namespace zensoria
