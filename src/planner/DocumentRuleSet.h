// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "abipro2010/Document.h"
#include "planner/Planner.h"

namespace zensoria::planner {

// Today's rules (AbiPrO 2010, both tables of Block I): the planner over a
// document. For each points value a copy of the document gets those points in
// every result of the open groups that it lists (a semester not taken, or an
// examination not taken, stays so) and is evaluated by the rule set's own
// evaluation. A side panel can build one from the document it shows and call
// makePlan() on every change; nothing is kept between calls.
class DocumentRuleSet : public RuleSet {
public:
    // Throws base::TextFailure with the document's input errors, one per line, when it
    // cannot be evaluated as it stands.
    explicit DocumentRuleSet(abipro2010::Document document);

    std::string regelwerk() const override;
    Outcome evaluate(const OpenGroups &open, int points) const override;
    int maximumTotal() const override;
    int thresholdTotal(Target target) const override;

    // The document with the open results set to `points`.
    abipro2010::Document filled(const OpenGroups &open, int points) const;
    const abipro2010::Document &document() const { return m_document; }

private:
    abipro2010::Document m_document;
};

} // namespace zensoria::planner
