// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mss840/storage/Notendatensatz.h"
#include "planner/Planner.h"

#include <QList>

namespace zensoria::planner {

// The 840-point rules: the planner over a 424-byte record. For each points
// value the open cells of a copy of the record are set, the copy is loaded
// into a fresh sheet exactly as "Laden" loads a file and evaluated by
// "Errechnen"; the outcome is what the indicators show.
class RecordRuleSet : public RuleSet {
public:
    explicit RecordRuleSet(const mss840::record::Bytes &bytes);

    // Reads the first 424 bytes of a data file as "Laden" does; throws Failure
    // with the load's error text when the file cannot be read as a record.
    static RecordRuleSet fromFile(const QString &path);

    std::string regelwerk() const override;
    Outcome evaluate(const OpenGroups &open, int points) const override;
    int maximumTotal() const override;
    int thresholdTotal(Target target) const override;

    const mss840::record::Bytes &bytes() const { return m_bytes; }

    // The record offsets of a group's cells: a semester's cell in all eleven
    // rows, or the four examination results (not the BLL).
    static QList<int> offsets(OpenGroup group);

private:
    mss840::record::Bytes m_bytes;
};

} // namespace zensoria::planner
