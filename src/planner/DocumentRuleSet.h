// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "abipro2010/Document.h"
#include "planner/Planner.h"

namespace zensoria::planner {

// Today's rules (both tables of the AbiPrO 2010): the planner over a typed
// document. For each points value a copy of the document gets the points in
// every result of the open groups that it lists (a semester not taken stays
// not taken) and is evaluated as it stands; the outcome is the result's
// total, grade and pass.
class DocumentRuleSet : public RuleSet {
public:
    explicit DocumentRuleSet(abipro2010::Document document) : m_document(std::move(document)) { }

    // "mss2014" or "mss2027".
    QString regelwerk() const override;
    // Throws Failure with the input errors when the document cannot be evaluated.
    Outcome evaluate(const OpenGroups &open, int points) const override;
    int maximumTotal() const override { return 900; }
    int thresholdTotal(Target target) const override;

    // The document with the open cells set to the points.
    abipro2010::Document filled(const OpenGroups &open, int points) const;

private:
    abipro2010::Document m_document;
};

} // namespace zensoria::planner
