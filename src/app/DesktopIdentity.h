// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zensoria {

// The program's id on the desktop: the name of its desktop entry, icon and
// metainfo file.
QString desktopId();

// Ties the running program to its desktop entry (Wayland compositors find the
// menu entry and the icon by it) and gives every window the program's icon:
// the installed theme icon, else the copy built into the program.
void applyDesktopIdentity();

} // namespace zensoria
