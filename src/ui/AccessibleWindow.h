// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zensoria {

// A window made of a plain QWidget (the class window, the 840 planner) is a
// window to a screen reader, not a "filler" without a role: after this call
// every such top-level widget is announced with the role of a window. Dialogs
// and main windows keep their own roles. Safe to call more than once.
void announcePlainWindowsAsWindows();

} // namespace zensoria
