// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/mss840/SecondaryWindow.h"
#include <QString>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zensoria {

// The name window of the HTML export: asks for the name printed on the page.
// It is only hidden between uses, so the typed name stays for the next export.
class TFName : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TFName(QWidget *mainWindow);
    QString name() const; // text of Ename ("Ihr Name" at start)

signals:
    void weiter(); // BokClick: hide this, show mainWindow, then emit weiter()

public slots:
    void BokClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;

    QWidget *firstControl() const override; // the name field

private:
    QLabel *Lname = nullptr;
    QLineEdit *Ename = nullptr;
    QPushButton *Bok = nullptr;
    QPushButton *Bzurueck = nullptr;
};

} // namespace zensoria
