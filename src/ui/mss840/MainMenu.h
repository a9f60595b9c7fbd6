// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMenu;

namespace zensoria {

class SheetBinding;
class TFAnwendung;

// MainMenu1, built into the window's menu bar: "Datei" with its submenu
// "Optionen", "Ansicht", "Extras" and "Info". Every entry carries its item
// name as objectName and runs the window's handler of that name; the option
// items are bound to their sheet fields. Returns the menu "Extras", which
// further windows join.
QMenu *buildMainMenu(TFAnwendung &window, SheetBinding &binding);

} // namespace zensoria
