// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/mss840/SecondaryWindow.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zensoria {

// The combination window: a table of the 27 subject combinations, drawn by the
// program itself, with an editable legend. Created hidden once at start.
class TFKombination : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TFKombination(QWidget *mainWindow); // "Zurück" (BzurueckClick): hide this, show mainWindow

protected:
    QWidget *firstControl() const override; // the legend

private:
    QLabel *Image1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *Bzurueck = nullptr;
};

} // namespace zensoria
