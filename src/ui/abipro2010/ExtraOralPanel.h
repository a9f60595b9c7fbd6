// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "abipro2010/Document.h"
#include "abipro2010/ExtraOral.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QLabel;
class QTableWidget;

namespace zensoria {

class PlannerChart;

// "Zusätzliche mündliche Prüfung": for one written subject that may still
// take an additional oral examination, the document's result for each oral
// result 0..15, the sentence that sums it up and the chart of the totals.
// It is handed the document after every change and answers at once; it
// keeps nothing of the document but the last answer.
class ExtraOralPanel : public QWidget {
    Q_OBJECT
public:
    explicit ExtraOralPanel(QWidget *parent = nullptr);

    // The document as it stands now; one with input errors gets no table.
    void setDocument(const abipro2010::Document &document);

    // The last answer; nothing when the document could not be evaluated.
    const std::optional<abipro2010::ExtraOral> &extraOral() const { return m_extra; }
    // The subject shown, as an index into extraOral()->subjects (-1: none).
    int currentSubject() const;
    QString sentence() const;

signals:
    // Each new answer (or the text that there is none).
    void answered();

private:
    void showSubject();

    QComboBox *m_subject;
    QLabel *m_without;
    QLabel *m_sentence;
    QTableWidget *m_table;
    PlannerChart *m_chart;

    std::optional<abipro2010::ExtraOral> m_extra;
    bool m_filling = false;
};

} // namespace zensoria
