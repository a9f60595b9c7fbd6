// SPDX-License-Identifier: GPL-3.0-or-later
#include "abipro2010/BlockTwo.h"

#include <numeric>
#include <string>

namespace zensoria::abipro2010 {

namespace {

// "70/3", or "45" when the fraction is whole.
std::string fraction(int numerator, int denominator)
{
    const int g = std::gcd(numerator, denominator);
    if (g == 0)
        return "0";
    numerator /= g;
    denominator /= g;
    return denominator == 1 ? std::to_string(numerator) : std::to_string(numerator) + '/' + std::to_string(denominator);
}

} // namespace

BlockTwo evaluateBlockTwo(const Document &d)
{
    BlockTwo block;
    std::vector<Component> components;
    // The three Leistungsfächer (written, perhaps an additional oral
    // examination), then the oral Prüfungsfächer, then a BLL brought in.
    for (const Subject &s : d.subjects) {
        if (!s.leistungsfach || !s.examination)
            continue;
        Component c;
        c.fach = s.name;
        c.type = Component::Type::Schriftlich;
        c.written = s.examination->written;
        c.oral = s.examination->oral;
        components.push_back(c);
    }
    for (const Subject &s : d.subjects) {
        if (!s.isOralExamSubject())
            continue;
        Component c;
        c.fach = s.name;
        c.type = Component::Type::Muendlich;
        c.oral = s.examination->oral;
        components.push_back(c);
    }
    if (d.bll && d.bll->eingebracht && components.size() == 4) {
        Component c;
        c.fach = d.bll->fach;
        c.type = Component::Type::Bll;
        c.bll = d.bll->punkte;
        components.push_back(c);
    }

    // § 12 Abs. 1: five times each with four components, four times with five.
    block.componentCount = int(components.size());
    block.factor = block.componentCount == 4 ? 5 : 4;
    int sufficient = 0;
    for (Component &c : components) {
        c.factor = block.factor;
        if (c.type == Component::Type::Schriftlich && c.oral) {
            // Written two thirds, oral one third; rounded half up per subject
            // after the multiplication (§ 12 Abs. 1 Nr. 2). A third never ends in ,5.
            const int thirds = c.factor * (2 * c.written.value_or(0) + *c.oral);
            c.unrounded = fraction(thirds, 3);
            c.weighted = (2 * thirds + 3) / 6;
            c.sufficient = 2 * c.written.value_or(0) + *c.oral >= 15;
        } else {
            const int points = c.type == Component::Type::Schriftlich ? c.written.value_or(0)
                : c.type == Component::Type::Muendlich                ? c.oral.value_or(0)
                                                                      : c.bll.value_or(0);
            c.weighted = c.factor * points;
            c.unrounded = std::to_string(c.weighted);
            c.sufficient = points >= 5;
        }
        block.eii += c.weighted;
        sufficient += c.sufficient ? 1 : 0;
    }
    block.components = components;

    // § 12 Abs. 3: at least 100 points, and at least 5 points in single
    // weighting in two of four components, or three of five.
    const int needed = block.componentCount == 4 ? 2 : 3;
    if (block.eii < 100)
        block.reasons.push_back("Block II: " + std::to_string(block.eii)
            + " Punkte, mindestens 100 sind erforderlich (§ 9 Abs. 3, § 12 Abs. 3 AbiPrO).");
    if (sufficient < needed)
        block.reasons.push_back("Block II: nur in " + std::to_string(sufficient)
            + " Prüfungskomponenten mindestens 5 Punkte in einfacher Wertung (von "
            + std::to_string(block.componentCount) + "); erforderlich sind " + std::to_string(needed)
            + " (§ 12 Abs. 3 AbiPrO).");
    block.passed = block.reasons.empty();
    return block;
}

} // namespace zensoria::abipro2010
