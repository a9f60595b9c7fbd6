// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

class QCloseEvent;
class QLabel;

namespace zensoria {

// A secondary window: a parentless top-level window, created hidden once at
// start and only ever hidden again. "Zurück" and every close request that
// still arrives (Alt+F4, the window manager) lead back to the main window, so
// exactly one window stays visible.
class SecondaryWindow : public QWidget {
    Q_OBJECT
public:
    explicit SecondaryWindow(QWidget *mainWindow) : QWidget(nullptr), mainWindow_(mainWindow) { }

public slots:
    // Hide this window, show the main window.
    void BzurueckClick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *mainWindow_;
};

// What the four secondary windows share: a title bar with minimise and
// maximise only (no close button, no system menu), their place on the screen
// and their outer size, and the small dialog font of the forms.
namespace secondarywindow {

// Caption, window flags, font, position and outer size of a secondary window;
// the outer size is kept once the window manager's frame is known.
void setUp(QWidget *window, const QString &caption, QPoint position, QSize outerSize);

// The forms' font: a sans serif of 11 pixels character height.
QFont formFont();

// Widens a label whose text would be cut off with this machine's fonts;
// labels that fit keep their given size.
void growToFit(QLabel *label);

} // namespace secondarywindow
} // namespace zensoria
