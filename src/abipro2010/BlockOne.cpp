// SPDX-License-Identifier: GPL-3.0-or-later
// The exact optimum of Block I. The pupil chooses the courses (§ 21 Abs. 2
// AbiPrO); we take the admissible choice with the highest P and, among equal
// ones, the fewest Facharbeit places (from 2027), the fewest results under 5
// points, the most courses of freiwillig subjects, and finally the earliest
// (courses ordered by semester, then by the order of the subjects: the first
// course in which two choices differ goes to the one that contains it).
//
// Every quantity is a sum over subjects, so one dynamic programme over the
// subjects finds it: the state is (duties fulfilled, free places used,
// results under 5), the value (P, Facharbeit places, freiwillig courses, the
// chosen free courses as rank bits) compared lexicographically. A subject
// offers every subset of its courses that its own rules allow (the course of
// 13, 0 points, the Sport limit) and may claim one duty of § 10 Abs. 2 Nr. 1
// b–g with it; claiming a duty per subject keeps the "second" language or
// science of f apart from those of b and d. The subjects are taken kind by
// kind, so that a duty nobody can claim any more drops its states early.
#include "abipro2010/BlockOne.h"

#include "abipro2010/RuleTable.h"
#include "base/Text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace zensoria::abipro2010 {

using base::join;

namespace {

// The duties a subject may claim; a and c are the fixed Deutsch and Mathematik.
enum Duty { DutyB, DutyD, DutyE, DutyF, DutyG, DutyCount };
constexpr int kAllDuties = (1 << DutyCount) - 1;

// Set of courses as bits, the earliest course in the highest bit, so that the
// larger number is the lexicographically earlier set.
struct Rank {
    std::array<uint64_t, 4> words{};
    void set(int r) { words[size_t(r / 64)] |= uint64_t(1) << (63 - r % 64); }
    bool test(int r) const { return (words[size_t(r / 64)] >> (63 - r % 64)) & 1; }
    void add(const Rank &o)
    {
        for (size_t i = 0; i < words.size(); ++i)
            words[i] |= o.words[i];
    }
    // Word by word: libc++ 14 (emscripten) has no three-way comparison of std::array.
    friend bool operator>(const Rank &a, const Rank &b)
    {
        for (size_t i = 0; i < a.words.size(); ++i)
            if (a.words[i] != b.words[i])
                return a.words[i] > b.words[i];
        return false;
    }
};

struct Course {
    int subject;
    int semester;
    int points;
    int rank; // position among the free courses in the tie order
};

struct Option {
    int count = 0; // free places taken
    int under = 0;
    int zeros = 0;
    int freiwillig = 0;
    int faPlaces = 0;
    int p = 0;
    int duty = -1;
    int subject = -1;
    Rank bits;
};

struct Item {
    std::vector<Option> options;
};

// The duties (at most two) that `size` courses of a subject of this kind may
// fulfil inside the Pflichtstundenzahl (§ 10 Abs. 2 Nr. 1); -1 for none. An
// art subject fulfils its duty when `artCounts` says its courses do.
std::array<int, 2> dutiesOf(Kind kind, int size, bool artCounts)
{
    const bool all = size == kSemesterCount;
    switch (kind) {
    case Kind::Fremdsprache:
        return {all ? DutyB : -1, DutyF};
    case Kind::Naturwissenschaft:
        return {all ? DutyD : -1, DutyF};
    case Kind::FremdspracheNeu:
    case Kind::Informatik:
        return {DutyF, -1};
    case Kind::Gesellschaftswissenschaft:
        return {all ? DutyE : -1, -1};
    case Kind::Kunst:
        return {artCounts ? DutyG : -1, -1};
    default:
        return {-1, -1};
    }
}

// The option once for each duty it may claim, or once without a duty.
void addOptions(Item &item, const Option &o, const std::array<int, 2> &duties)
{
    bool claimed = false;
    for (const int duty : duties) {
        if (duty < 0)
            continue;
        Option withDuty = o;
        withDuty.duty = duty;
        item.options.push_back(withDuty);
        claimed = true;
    }
    if (!claimed)
        item.options.push_back(o);
}

// The value of a state; plain data, so that the tables need no initialising.
struct Value {
    int negZeros;
    int p;
    int negFa;
    int freiwillig;
    Rank bits;
    std::array<int8_t, DutyCount> claimer;
};

// Whether `v` plus option `o` beats `slot`, in the order of the tie rule (the
// state holds the under-5 count).
inline bool beats(const Value &v, const Option &o, const Value &slot)
{
    if (v.negZeros - o.zeros != slot.negZeros)
        return v.negZeros - o.zeros > slot.negZeros;
    if (v.p + o.p != slot.p)
        return v.p + o.p > slot.p;
    if (v.negFa - o.faPlaces != slot.negFa)
        return v.negFa - o.faPlaces > slot.negFa;
    if (v.freiwillig + o.freiwillig != slot.freiwillig)
        return v.freiwillig + o.freiwillig > slot.freiwillig;
    Rank bits = v.bits;
    bits.add(o.bits);
    return bits > slot.bits;
}

inline void assign(Value &slot, const Value &v, const Option &o)
{
    slot.negZeros = v.negZeros - o.zeros;
    slot.p = v.p + o.p;
    slot.negFa = v.negFa - o.faPlaces;
    slot.freiwillig = v.freiwillig + o.freiwillig;
    slot.bits = v.bits;
    slot.bits.add(o.bits);
    slot.claimer = v.claimer;
    if (o.duty >= 0 && slot.claimer[size_t(o.duty)] < 0)
        slot.claimer[size_t(o.duty)] = int8_t(o.subject);
}

struct Mode {
    bool underLimit = true;
    bool zerosAllowed = false;
};

struct Found {
    Value value;
    int under = 0;
    int minUnder = 0; // the least under-5 count of any admissible choice
};

// The tables of one run of the programme, kept for the next run.
struct Workspace {
    std::vector<Value> current, next;
    std::vector<uint32_t> stamp;
    std::vector<uint32_t> active, reached;
    uint32_t epoch = 0; // every stamp up to epoch is stale

    // Room for the states; returns the base of this run's stamps.
    uint32_t prepare(size_t states, uint32_t items)
    {
        if (current.size() < states) {
            current.resize(states);
            next.resize(states);
            stamp.resize(states, 0);
            active.reserve(states);
            reached.reserve(states);
        }
        if (epoch > UINT32_MAX - 2 * items - 2) {
            std::fill(stamp.begin(), stamp.end(), 0);
            epoch = 0;
        }
        const uint32_t base = epoch;
        epoch += items + 1;
        active.clear();
        reached.clear();
        return base;
    }
};

class Optimiser {
public:
    explicit Optimiser(const Document &d) : m_doc(d), m_table(ruleTable(d.rules)) { build(); }

    std::optional<Found> run(Mode mode) const;
    bool dutyClaimable(int duty) const { return m_lastClaimer[size_t(duty)] >= 0; }
    bool secondSubjectApart() const;
    Selection selection(const Found &found) const;
    Texts fixedReasons() const { return m_fixedReasons; }
    Texts zeroCourses(const Found &found) const;
    int target() const { return m_target; }

private:
    bool isFixed(const Subject &s) const
    {
        return s.leistungsfach || s.isOralExamSubject() || s.kind == Kind::Deutsch || s.kind == Kind::Mathematik;
    }
    void build();
    void addSubsets(const std::vector<Course> &courses, int subject, bool freiwillig, bool prufungshalbjahrRule,
        bool sport, Kind kind, bool durchgehend);

    const Document &m_doc;
    const RuleTable &m_table;
    std::vector<Item> m_items;
    std::vector<Course> m_free; // every free course, by rank
    std::array<int, DutyCount> m_lastClaimer{-1, -1, -1, -1, -1};
    std::vector<int> m_weight; // per subject
    int m_fixedCourses = 0;
    int m_target = 0;
    Texts m_fixedReasons;
};

void Optimiser::addSubsets(const std::vector<Course> &courses, int subject, bool freiwillig, bool pruefungshalbjahrRule,
    bool sport, Kind kind, bool durchgehend)
{
    Item item;
    const int n = int(courses.size());
    int last = -1; // the course of 13, when the rule of § 10 Abs. 3 applies to it
    if (pruefungshalbjahrRule)
        for (int i = 0; i < n; ++i)
            if (courses[size_t(i)].semester == kPruefungshalbjahr)
                last = i;
    for (int mask = 0; mask < (1 << n); ++mask) {
        if (mask != 0 && last >= 0 && !(mask & (1 << last)))
            continue;
        const int size = std::popcount(unsigned(mask));
        if (sport && m_table.sportLimit && size > *m_table.sportLimit)
            continue;
        Option o;
        o.count = size;
        o.freiwillig = freiwillig ? size : 0;
        o.subject = subject;
        bool has121 = false, has122 = false;
        for (int i = 0; i < n; ++i) {
            if (!(mask & (1 << i)))
                continue;
            const Course &c = courses[size_t(i)];
            o.p += c.points;
            o.under += c.points < 5 ? 1 : 0;
            o.zeros += c.points == 0 ? 1 : 0;
            o.bits.set(c.rank);
            has121 = has121 || c.semester == 1;
            has122 = has122 || c.semester == 2;
        }
        // Art without continuous attendance: only 12/1 and 12/2 fulfil its duty.
        const bool artCounts = durchgehend ? size >= 2 : has121 && has122;
        addOptions(item, o, !freiwillig && size > 0 ? dutiesOf(kind, size, artCounts) : std::array<int, 2>{-1, -1});
    }
    m_items.push_back(std::move(item));
}

void Optimiser::build()
{
    const std::vector<Subject> &subjects = m_doc.subjects;
    const int n = int(subjects.size());
    m_weight.assign(size_t(n), 1);

    // § 10 Abs. 2 Nr. 2: the two Leistungsfächer with the higher sums count
    // twice; of equal sums the earlier one.
    std::vector<std::pair<int, int>> lf; // (-sum, index)
    for (int i = 0; i < n; ++i) {
        const Subject &s = subjects.at(i);
        if (!s.leistungsfach)
            continue;
        int sum = 0;
        for (const auto &p : s.semesters)
            sum += p.value_or(0);
        lf.emplace_back(-sum, i);
    }
    std::sort(lf.begin(), lf.end());
    for (size_t k = 0; k < lf.size() && k < 2; ++k)
        m_weight[size_t(lf[k].second)] = 2;

    // The free courses in the order of the tie rule: semester, then subject.
    std::vector<std::vector<int>> rankOf(size_t(n), std::vector<int>(kSemesterCount, -1));
    for (int h = 0; h < kSemesterCount; ++h)
        for (int i = 0; i < n; ++i)
            if (!isFixed(subjects.at(i)) && subjects.at(i).semesters[size_t(h)]) {
                rankOf[size_t(i)][size_t(h)] = int(m_free.size());
                m_free.push_back({i, h, *subjects.at(i).semesters[size_t(h)], int(m_free.size())});
            }
    const auto coursesOf = [&](int i) {
        std::vector<Course> courses;
        for (int h = 0; h < kSemesterCount; ++h)
            if (rankOf[size_t(i)][size_t(h)] >= 0)
                courses.push_back(m_free[size_t(rankOf[size_t(i)][size_t(h)])]);
        return courses;
    };

    // Fixed: the Leistungsfächer, the oral Prüfungsfächer, Deutsch and Mathematik.
    for (int i = 0; i < n; ++i) {
        const Subject &s = subjects.at(i);
        if (!isFixed(s))
            continue;
        Option o;
        o.subject = i;
        int size = 0;
        for (int h = 0; h < kSemesterCount; ++h) {
            const std::optional<int> p = s.semesters[size_t(h)];
            if (!p) {
                if (s.kind == Kind::Deutsch || s.kind == Kind::Mathematik)
                    m_fixedReasons.push_back(s.name + ": der Kurs " + semesterName(h)
                        + " fehlt; alle vier Kurse sind einzubringen (§ 10 Abs. 2 Nr. 1 "
                        + (s.kind == Kind::Deutsch ? "a" : "c") + " AbiPrO).");
                continue;
            }
            ++size;
            o.p += *p * m_weight[size_t(i)];
            o.under += *p < 5 ? 1 : 0;
            if (*p == 0)
                m_fixedReasons.push_back("Verpflichtend einzubringender Kurs mit 0 Punkten: " + s.name + ' '
                    + semesterName(h)
                    + "; die Gesamtqualifikation kann nur im Wege der Wiederholung erreicht werden (§ 9 Abs. 2 "
                      "AbiPrO).");
        }
        m_fixedCourses += size;
        // A fixed subject claims a duty only with all four courses.
        Item item;
        addOptions(item, o,
            !s.freiwillig && size == kSemesterCount ? dutiesOf(s.kind, size, true) : std::array<int, 2>{-1, -1});
        m_items.push_back(std::move(item));
    }
    m_target = m_table.results - m_fixedCourses;

    // The free subjects, kind by kind: those that may claim a duty first.
    const auto freeOf = [&](std::initializer_list<Kind> kinds, bool claimers) {
        for (int i = 0; i < n; ++i) {
            const Subject &s = subjects.at(i);
            if (isFixed(s) || std::find(kinds.begin(), kinds.end(), s.kind) == kinds.end() || s.freiwillig == claimers)
                continue;
            if (s.kind == Kind::ReligionEthik && !s.freiwillig)
                continue; // one subject together, below
            const bool durchgehend = s.semesters[0] && s.semesters[1] && s.semesters[2] && s.semesters[3];
            // § 10 Abs. 3 holds for every Grundfach of the Pflichtstundenzahl;
            // not for a freiwillig one (§ 10 Abs. 4), nor for an art subject not
            // taken throughout, whose course of 13 may come in but need not.
            const bool rule13 = !s.freiwillig && !(s.kind == Kind::Kunst && !durchgehend);
            addSubsets(coursesOf(i), i, s.freiwillig, rule13, s.kind == Kind::Sport, s.kind, durchgehend);
        }
    };
    freeOf({Kind::Kunst}, true);
    freeOf({Kind::Gesellschaftswissenschaft}, true);
    freeOf({Kind::Fremdsprache, Kind::FremdspracheNeu}, true);
    freeOf({Kind::Naturwissenschaft, Kind::Informatik}, true);
    freeOf({Kind::Sport, Kind::Sonstiges}, true);
    freeOf({Kind::Deutsch, Kind::Mathematik, Kind::Fremdsprache, Kind::FremdspracheNeu, Kind::Naturwissenschaft,
               Kind::Gesellschaftswissenschaft, Kind::ReligionEthik, Kind::Kunst, Kind::Sport, Kind::Informatik,
               Kind::Sonstiges},
        false);

    // Religion/Ethik inside the Pflichtstundenzahl: one subject for the rule of
    // the course of 13, even when changed between semesters (§ 10 Abs. 3 Satz 2).
    std::vector<Course> religion;
    for (const Course &c : m_free)
        if (subjects.at(c.subject).kind == Kind::ReligionEthik && !subjects.at(c.subject).freiwillig)
            religion.push_back(c);
    if (!religion.empty()) {
        std::sort(
            religion.begin(), religion.end(), [](const Course &a, const Course &b) { return a.semester < b.semester; });
        addSubsets(religion, -1, false, true, false, Kind::ReligionEthik, false);
    }

    // From 2027 the Facharbeit takes 0, 1 or 2 free places.
    if (!m_table.facharbeitOnTop && m_doc.facharbeit && m_doc.facharbeit->punkte >= m_table.facharbeitMinimum) {
        Item item;
        const int points = m_doc.facharbeit->punkte;
        for (int k = 0; k <= m_table.facharbeitMaxPlaces; ++k) {
            Option o;
            o.count = k;
            o.faPlaces = k;
            o.p = k * points;
            o.under = k > 0 && points < 5 && m_table.facharbeitUnderCounts ? 1 : 0;
            item.options.push_back(o);
        }
        m_items.push_back(std::move(item));
    }

    for (size_t k = 0; k < m_items.size(); ++k)
        for (const Option &o : m_items[k].options)
            if (o.duty >= 0)
                m_lastClaimer[size_t(o.duty)] = int(k);
}

std::optional<Found> Optimiser::run(Mode mode) const
{
    for (int duty = 0; duty < DutyCount; ++duty)
        if (m_lastClaimer[size_t(duty)] < 0)
            return std::nullopt;
    if (m_target < 0)
        return std::nullopt;
    const int places = m_target + 1;
    const int unders = mode.underLimit ? m_table.underLimit + 1 : m_table.results + 2;
    const auto index = [&](int duties, int count, int under) {
        return uint32_t((duties * places + count) * unders + under);
    };
    const size_t stateCount = size_t(kAllDuties + 1) * size_t(places) * size_t(unders);

    // Two tables of values, the reached states listed beside them, and a stamp
    // per state instead of clearing a table for every subject. The tables stay
    // with the thread from one evaluation to the next: no allocation, no fresh
    // pages to touch.
    thread_local Workspace w;
    const uint32_t base = w.prepare(stateCount, uint32_t(m_items.size()));
    Value *current = w.current.data();
    Value *next = w.next.data();
    std::vector<uint32_t> &active = w.active;
    std::vector<uint32_t> &reached = w.reached;
    current[index(0, 0, 0)] = Value{0, 0, 0, 0, {}, {-1, -1, -1, -1, -1}};
    active.push_back(index(0, 0, 0));

    for (size_t k = 0; k < m_items.size(); ++k) {
        const uint32_t generation = base + uint32_t(k) + 1;
        reached.clear();
        for (const uint32_t state : active) {
            const Value &v = current[state];
            const int under = int(state % uint32_t(unders));
            const int count = int(state / uint32_t(unders) % uint32_t(places));
            const int duties = int(state / uint32_t(unders) / uint32_t(places));
            for (const Option &o : m_items[k].options) {
                if (o.zeros > 0 && !mode.zerosAllowed)
                    continue;
                const int c = count + o.count;
                const int u = under + o.under;
                if (c >= places || u >= unders)
                    continue;
                const int d = o.duty >= 0 ? duties | (1 << o.duty) : duties;
                const uint32_t target = index(d, c, u);
                if (w.stamp[target] != generation) {
                    w.stamp[target] = generation;
                    reached.push_back(target);
                    assign(next[target], v, o);
                } else if (beats(v, o, next[target])) {
                    assign(next[target], v, o);
                }
            }
        }
        // A duty whose last possible subject has passed: drop the states without it.
        int required = 0;
        for (int duty = 0; duty < DutyCount; ++duty)
            if (m_lastClaimer[size_t(duty)] <= int(k))
                required |= 1 << duty;
        active.clear();
        for (const uint32_t state : reached)
            if ((int(state / uint32_t(unders) / uint32_t(places)) & required) == required)
                active.push_back(state);
        std::swap(current, next);
    }

    std::optional<Found> best;
    for (int under = 0; under < unders; ++under) {
        const uint32_t state = index(kAllDuties, m_target, under);
        if (std::find(active.begin(), active.end(), state) == active.end())
            continue;
        const Value &v = current[state];
        if (!best) {
            best = Found{v, under, under};
            continue;
        }
        // Equal in the leading keys, fewer under-5 results win; the state already orders the rest.
        const Value &b = best->value;
        const bool better = v.negZeros != b.negZeros ? v.negZeros > b.negZeros
            : v.p != b.p                             ? v.p > b.p
            : v.negFa != b.negFa                     ? v.negFa > b.negFa
            : under != best->under                   ? under < best->under
            : v.freiwillig != b.freiwillig           ? v.freiwillig > b.freiwillig
                                                     : v.bits > b.bits;
        if (better) {
            best->value = v;
            best->under = under;
        }
    }
    return best;
}

Selection Optimiser::selection(const Found &found) const
{
    Selection s;
    const std::vector<Subject> &subjects = m_doc.subjects;
    for (int i = 0; i < int(subjects.size()); ++i) {
        const Subject &subject = subjects.at(i);
        SubjectSelection row;
        row.name = subject.name;
        row.weight = m_weight[size_t(i)];
        if (row.weight == 2)
            s.doubled.push_back(subject.name);
        for (int h = 0; h < kSemesterCount; ++h) {
            if (!subject.semesters[size_t(h)])
                continue;
            row.broughtIn[size_t(h)] = isFixed(subject);
        }
        s.subjects.push_back(row);
    }
    for (const Course &c : m_free)
        if (found.value.bits.test(c.rank))
            s.subjects[size_t(c.subject)].broughtIn[size_t(c.semester)] = true;
    for (int i = 0; i < int(subjects.size()); ++i) {
        SubjectSelection &row = s.subjects[size_t(i)];
        for (int h = 0; h < kSemesterCount; ++h) {
            if (!row.broughtIn[size_t(h)])
                continue;
            const int p = *subjects.at(i).semesters[size_t(h)];
            row.weightedSum += p * row.weight;
            ++s.courses;
            s.underCourses += p < 5 ? 1 : 0;
        }
        s.p += row.weightedSum;
    }
    if (m_doc.facharbeit) {
        FacharbeitSelection fa;
        fa.fach = m_doc.facharbeit->fach;
        fa.punkte = m_doc.facharbeit->punkte;
        if (m_table.facharbeitOnTop) {
            fa.broughtIn = fa.punkte >= m_table.facharbeitMinimum;
            fa.places = fa.broughtIn ? 1 : 0;
        } else {
            fa.places = -found.value.negFa;
            fa.broughtIn = fa.places > 0;
            if (fa.broughtIn && fa.punkte < 5 && m_table.facharbeitUnderCounts)
                ++s.underCourses;
        }
        if (fa.broughtIn)
            s.p += fa.places * fa.punkte;
        s.facharbeit = fa;
    }
    s.ei = blockOnePoints(s.p, m_table.weightings);

    const auto nameOf = [&](int duty) {
        const int i = found.value.claimer[size_t(duty)];
        return i >= 0 ? subjects.at(size_t(i)).name : std::string();
    };
    for (const Subject &subject : subjects) {
        if (subject.kind == Kind::Deutsch)
            s.duties.deutsch = subject.name;
        if (subject.kind == Kind::Mathematik)
            s.duties.mathematik = subject.name;
    }
    s.duties.fremdsprache = nameOf(DutyB);
    s.duties.naturwissenschaft = nameOf(DutyD);
    s.duties.gesellschaftswissenschaft = nameOf(DutyE);
    s.duties.secondSubject = nameOf(DutyF);
    s.duties.kunst = nameOf(DutyG);
    return s;
}

// Whether some subject may fulfil f beside the subjects of b and d: a
// subject claims one duty only, so a pupil whose only language and science
// are those of b and d cannot fulfil f however many courses there are.
bool Optimiser::secondSubjectApart() const
{
    const std::vector<Subject> &subjects = m_doc.subjects;
    const auto throughout = [](const Subject &s) {
        return std::all_of(s.semesters.begin(), s.semesters.end(), [](const auto &p) { return p.has_value(); });
    };
    const auto taken = [](const Subject &s) {
        return std::any_of(s.semesters.begin(), s.semesters.end(), [](const auto &p) { return p.has_value(); });
    };
    for (size_t b = 0; b < subjects.size(); ++b) {
        if (subjects.at(b).kind != Kind::Fremdsprache || subjects.at(b).freiwillig || !throughout(subjects.at(b)))
            continue;
        for (size_t d = 0; d < subjects.size(); ++d) {
            if (subjects.at(d).kind != Kind::Naturwissenschaft || subjects.at(d).freiwillig
                || !throughout(subjects.at(d)))
                continue;
            for (size_t f = 0; f < subjects.size(); ++f) {
                const Subject &s = subjects.at(f);
                const bool second = s.kind == Kind::FremdspracheNeu || s.kind == Kind::Informatik
                    || ((s.kind == Kind::Fremdsprache || s.kind == Kind::Naturwissenschaft) && f != b && f != d);
                if (second && !s.freiwillig && taken(s))
                    return true;
            }
        }
    }
    return false;
}

Texts Optimiser::zeroCourses(const Found &found) const
{
    Texts names;
    for (const Course &c : m_free)
        if (c.points == 0 && found.value.bits.test(c.rank))
            names.push_back(m_doc.subjects.at(size_t(c.subject)).name + ' ' + semesterName(c.semester));
    return names;
}

std::string dutyReason(int duty)
{
    switch (duty) {
    case DutyB:
        return "Einbringungspflicht nicht erfüllbar: kein Fach einer fortgeführten Fremdsprache mit vier Kursen "
               "innerhalb der Pflichtstundenzahl (§ 10 Abs. 2 Nr. 1 b).";
    case DutyD:
        return "Einbringungspflicht nicht erfüllbar: kein Fach einer Naturwissenschaft mit vier Kursen innerhalb der "
               "Pflichtstundenzahl (§ 10 Abs. 2 Nr. 1 d).";
    case DutyE:
        return "Einbringungspflicht nicht erfüllbar: kein gesellschaftswissenschaftliches Fach mit vier Kursen "
               "innerhalb der Pflichtstundenzahl (§ 10 Abs. 2 Nr. 1 e).";
    case DutyF:
        return "Einbringungspflicht nicht erfüllbar: kein Kurs einer zweiten Fremdsprache, einer zweiten "
               "Naturwissenschaft oder in Informatik innerhalb der Pflichtstundenzahl (§ 10 Abs. 2 Nr. 1 f).";
    default:
        return "Einbringungspflicht nicht erfüllbar: kein künstlerisches Fach mit zwei Kursen innerhalb der "
               "Pflichtstundenzahl, ohne durchgehende Belegung mit den Kursen aus 12/1 und 12/2 (§ 10 Abs. 2 Nr. 1 g).";
    }
}

} // namespace

BlockOne evaluateBlockOne(const Document &document)
{
    const RuleTable &table = ruleTable(document.rules);
    const Optimiser optimiser(document);
    BlockOne block;
    block.reasons = optimiser.fixedReasons();
    const bool fixedFails = !block.reasons.empty();

    if (const std::optional<Found> found = optimiser.run({})) {
        if (!fixedFails) {
            block.selection = optimiser.selection(*found);
            block.passed = block.selection->ei >= table.blockOneMinimum;
            if (!block.passed)
                block.reasons.push_back("Block I: " + std::to_string(block.selection->ei) + " Punkte, mindestens "
                    + std::to_string(table.blockOneMinimum) + " sind erforderlich (§ 9 Abs. 3 AbiPrO).");
        }
        return block;
    }
    // No admissible choice: name the reason (without the under-5 limit, then
    // also with 0-point courses).
    if (const std::optional<Found> unlimited = optimiser.run({.underLimit = false})) {
        block.reasons.push_back("Jede Einbringung, die alle übrigen Bedingungen erfüllt, enthält mindestens "
            + std::to_string(unlimited->minUnder) + " Kurse mit weniger als 5 Punkten; höchstens "
            + std::to_string(table.underLimit) + " sind zulässig.");
        if (!fixedFails)
            block.withoutUnderLimit = optimiser.selection(*unlimited);
        return block;
    }
    if (const std::optional<Found> withZeros = optimiser.run({.underLimit = false, .zerosAllowed = true})) {
        block.reasons.push_back(
            "Jede Einbringung, die alle Einbringungspflichten erfüllt, müsste einen Kurs mit 0 Punkten enthalten ("
            + join(optimiser.zeroCourses(*withZeros), ", ")
            + "); ein Kurs mit 0 Punkten kann nicht eingebracht werden (§ 9 Abs. 2 AbiPrO).");
        return block;
    }
    bool dutyMissing = false;
    for (int duty = 0; duty < DutyCount; ++duty) {
        // f in a subject of its own: not the one of b or of d.
        const bool fApart = duty != DutyF || !optimiser.dutyClaimable(DutyB) || !optimiser.dutyClaimable(DutyD)
            || optimiser.secondSubjectApart();
        if (!optimiser.dutyClaimable(duty) || !fApart) {
            block.reasons.push_back(dutyReason(duty));
            dutyMissing = true;
        }
    }
    if (!dutyMissing)
        block.reasons.push_back(std::string("Es gibt keine Auswahl von ") + table.resultsText
            + ", die alle Einbringungspflichten und Grenzen zugleich erfüllt; dafür sind nicht genug einbringbare "
              "Kurse belegt (§ 10 Abs. 1 und 2 AbiPrO).");
    return block;
}

} // namespace zensoria::abipro2010
