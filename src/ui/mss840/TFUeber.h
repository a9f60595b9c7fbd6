// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/mss840/SecondaryWindow.h"

class QPushButton;

namespace zensoria {

// The about window: program name, version, author and contact line.
class TFUeber : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TFUeber(QWidget *mainWindow);

protected:
    QWidget *firstControl() const override; // "Zurück"

private:
    QPushButton *Bzurueck = nullptr;
};

} // namespace zensoria
