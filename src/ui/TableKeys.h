// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractItemView;

namespace zensoria {

// The keys of a table as in the desktop's own programs: the arrow keys move
// between the cells, Tab and Umschalt+Tab (also with Strg) move on to the
// next or previous control of the window, so that the table is never a trap.
// The chosen cell stays marked when the focus is elsewhere, but dimmed, so
// that only the control that has the focus looks like it.
void useDesktopTableKeys(QAbstractItemView *view);

} // namespace zensoria
