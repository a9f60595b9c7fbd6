// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

class QCloseEvent;
class QLabel;
class QShowEvent;

namespace zensoria {

// A secondary window: a parentless top-level window, created hidden once at
// start and only ever hidden again. "Zurück" and every close request that
// still arrives (Alt+F4, the window manager) lead back to the main window, so
// exactly one window stays visible.
class SecondaryWindow : public QWidget {
    Q_OBJECT
public:
    // Escape leads back as "Zurück" does.
    explicit SecondaryWindow(QWidget *mainWindow);

public slots:
    // Hide this window, show the main window.
    void BzurueckClick();

protected:
    // The control that has the keyboard focus whenever the window opens: the
    // first of its keyboard order.
    virtual QWidget *firstControl() const = 0;
    void focusFirstControl();

    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *mainWindow_;
};

// What the four secondary windows share: a title bar with minimise and
// maximise only (no close button, no system menu), their place on the screen
// and their outer size, and the small dialog font of the forms.
namespace secondarywindow {

// Caption, window flags, font, position and outer size of a secondary window
// (kept by an OuterSizeKeeper). Returns the area the window's controls are
// placed on, by coordinates as on the form; it scrolls where the screen is
// too small for the window.
QWidget *setUp(QWidget *window, const QString &caption, QPoint position, QSize outerSize);

// The forms' font: a sans serif of 11 pixels character height.
QFont formFont();

// Widens a label whose text would be cut off with this machine's fonts;
// labels that fit keep their given size.
void growToFit(QLabel *label);

} // namespace secondarywindow
} // namespace zensoria
