// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QLabel>

namespace zensoria {

// A heading bar of the page "Grundkurse": a run of "=" around a word, aqua
// on the highlight colour, as wide as the rows below it. Rather than widening
// the rows, the bar's font gives way to the width it gets, down to a legible
// floor; the text itself always shows whole.
class HeadingBar : public QLabel {
public:
    HeadingBar(const QString &name, const QString &text, QWidget *parent);
    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QFont m_base;
    QFont m_floor;
};

} // namespace zensoria
