// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace zensoria {

class SheetBinding;
class TFAnwendung;

// The four pages of the main window's notebook, their controls bound to the
// sheet, their buttons to the window's handlers, in the keyboard order each
// page has.
namespace mainwindowpages {

struct Page {
    QWidget *widget = nullptr;
    QWidget *firstControl = nullptr; // the first of the page's keyboard order
};

Page settingsPage(TFAnwendung &window, SheetBinding &binding);
Page leistungskursPage(TFAnwendung &window, SheetBinding &binding);
Page grundkursPage(TFAnwendung &window, SheetBinding &binding);
Page examPage(TFAnwendung &window, SheetBinding &binding);

} // namespace mainwindowpages
} // namespace zensoria
