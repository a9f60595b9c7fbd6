// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zensoria {

// Qt's own texts in German: the file dialogs ("Suchen in", "Abbrechen"), the
// buttons of the questions and the names of keys ("Einfg", "Strg+Entf").
// Installed once for the running application, from the translations of the
// Qt installation (Debian: qt6-translations-l10n); every window asks for it,
// so that a window made on its own (as in a test) speaks German too. False
// when the translation is not installed.
bool useGermanQtTexts();

} // namespace zensoria
