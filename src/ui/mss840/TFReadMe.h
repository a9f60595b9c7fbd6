// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/mss840/SecondaryWindow.h"

class QPlainTextEdit;
class QPushButton;

namespace zensoria {

// The read-me window: three texts on top of each other, exactly one visible,
// switched by Bwechsel, BBeachten and the two entries of the menu "Info".
class TFReadMe : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TFReadMe(QWidget *mainWindow);
    // Show this window; then only if MBeachten is visible (not hidden): hide
    // MBeachten, show MReadMe, caption of Bwechsel := "Funktionen".
    void openInformationen();
    // Hide MFunktionen and MReadMe; show MBeachten; show this window
    // (caption of Bwechsel unchanged).
    void openBeachten();

public slots:
    void pBBeachten();
    void pBBeachtenClick();

protected:
    // The text that is shown.
    QWidget *firstControl() const override;

private:
    QPlainTextEdit *MReadMe = nullptr;
    QPlainTextEdit *MFunktionen = nullptr;
    QPlainTextEdit *MBeachten = nullptr;
    QPushButton *Bzurueck = nullptr;
    QPushButton *Bwechsel = nullptr;
    QPushButton *BBeachten = nullptr;
};

} // namespace zensoria
