// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollArea>

namespace zensoria {

// The planner or the additional oral examination inside a dock: the panel
// fills the dock and its own table scrolls, as long as the dock gives the
// panel's least height; only in a lower dock does the whole panel scroll.
// (A plain QScrollArea would give a panel with wrapping text its preferred
// height and scroll it at once.)
class PanelScrollArea : public QScrollArea {
    Q_OBJECT
public:
    // Takes `panel` over.
    PanelScrollArea(QWidget *panel, QWidget *parent);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitPanel();
};

} // namespace zensoria
