// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zensoria {

class TFAnwendung;

// Loads the data file named on the command line into the main window as
// "Laden" does with that path in "Adresse zum Speichern": the same texts for
// a file that cannot be loaded, after which the sheet stays empty with the
// path in place, so that the user can correct it.
//
// The one difference: with "Noten automatisch zurücksetzen" on "Nachfrage",
// "Laden" asks whether the points shall be reset as well. At start nothing
// has been entered yet and the file brings every point anew, so either answer
// gives the same sheet; the question is not put.
void loadAtStart(TFAnwendung &window, const QString &path);

} // namespace zensoria
