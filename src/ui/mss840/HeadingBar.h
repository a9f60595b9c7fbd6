// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QLabel>

namespace zensoria {

// A heading bar of the page "Grundkurse": a run of "=" around a word, aqua
// on the highlight colour (darkened where aqua would not be legible on it),
// as wide as the rows below it, read out by a screen reader as its word. Rather than widening
// the rows, the bar's font gives way to the width it gets, down to a legible
// floor; the text itself always shows whole.
class HeadingBar : public QLabel {
public:
    // The least contrast of its text against its ground (WCAG 2.1, 1.4.3).
    static constexpr double kLeastContrast = 4.5;

    HeadingBar(const QString &name, const QString &text, QWidget *parent);
    // The contrast ratio of two colours, 1 to 21.
    static double contrast(const QColor &a, const QColor &b);
    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QFont m_base;
    QFont m_floor;
};

} // namespace zensoria
