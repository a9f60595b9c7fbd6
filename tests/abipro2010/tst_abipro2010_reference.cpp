// SPDX-License-Identifier: GPL-3.0-or-later
// A reference evaluation of the whole Gesamtqualifikation, written straight
// from the regulation and kept deliberately plain: Block I tries every set of
// free courses of the right size and checks each duty on the finished set;
// Block II, the total and the grade are the formulas of § 12 and § 24 AbiPrO
// written out once more. On small random pupils of both tables it must agree
// with evaluate() on every figure: P, EI, the chosen courses, the under-5
// count, the Facharbeit's places, each Block II component, EII, the total,
// the grade and the result. ZENSORIA_REFERENCE_CASES runs more pupils,
// ZENSORIA_REFERENCE_SLACK larger ones (with QTEST_FUNCTION_TIMEOUT raised for long runs).

#include "abipro2010/Evaluation.h"

#include "PupilDescription.h"
#include "SubjectPool.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <numeric>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using namespace zensoria::abipro2010;
using namespace zensoria::abipro2010::testing;

namespace {

#ifndef ZENSORIA_REFERENCE_DEFAULT_CASES
#define ZENSORIA_REFERENCE_DEFAULT_CASES 200
#endif

int caseCount()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("ZENSORIA_REFERENCE_CASES", &ok);
    return ok && n > 0 ? n : ZENSORIA_REFERENCE_DEFAULT_CASES;
}

// How many more free courses than free places a pupil may have; ZENSORIA_REFERENCE_SLACK makes the pupils larger.
int slack(Rules rules)
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("ZENSORIA_REFERENCE_SLACK", &ok);
    return ok && n > 0 ? n : rules == Rules::Ab2027 ? 3 : 4;
}

bool isFixed(const Subject &s)
{
    return s.leistungsfach || s.isOralExamSubject();
}

bool takenThroughout(const Subject &s)
{
    return std::all_of(s.semesters.begin(), s.semesters.end(), [](const auto &p) { return p.has_value(); });
}

// One course that may or may not be chosen, in the order of the tie rule:
// by semester, then by the order of the subjects.
struct Course {
    int subject;
    int semester;
};

struct Choice {
    bool admissible = false;
    int p = 0;
    int faPlaces = 0;
    int under = 0;
    int freiwillig = 0;
    std::vector<bool> chosen; // over the free courses
    std::vector<std::array<bool, kSemesterCount>> in;
};

class Reference {
public:
    explicit Reference(const Document &d) : d_(d)
    {
        const int n = int(d.subjects.size());
        weight_.assign(size_t(n), 1);
        // The two Leistungsfächer with the higher sums count double; the earlier wins a tie.
        std::vector<int> lf;
        for (int i = 0; i < n; ++i)
            if (d.subjects.at(i).leistungsfach)
                lf.push_back(i);
        const auto sum = [&](int i) {
            int s = 0;
            for (const auto &p : d.subjects.at(i).semesters)
                s += p.value_or(0);
            return s;
        };
        std::stable_sort(lf.begin(), lf.end(), [&](int a, int b) { return sum(a) > sum(b); });
        for (size_t k = 0; k < lf.size() && k < 2; ++k)
            weight_[size_t(lf[k])] = 2;
        for (int h = 0; h < kSemesterCount; ++h)
            for (int i = 0; i < n; ++i)
                if (!isFixed(d.subjects.at(i)) && d.subjects.at(i).semesters[size_t(h)])
                    free_.push_back({i, h});
        int oral = 0;
        for (const Subject &s : d.subjects)
            oral += s.isOralExamSubject() ? 1 : 0;
        places_ = (d.rules == Rules::Bis2026 ? 35 : 36) - 12 - 4 * oral;
    }

    int freeCourses() const { return int(free_.size()); }
    int places() const { return places_; }

    // The best admissible choice; without the limit of seven under-5 results when `limit` is false.
    Choice best(bool limit = true, bool zeros = false)
    {
        limit_ = limit;
        zeros_ = zeros;
        best_ = Choice{};
        minUnder_ = 1000;
        std::vector<int> faOptions{0};
        if (d_.facharbeit && d_.rules == Rules::Ab2027 && d_.facharbeit->punkte > 0)
            faOptions = {0, 1, 2};
        for (int fa : faOptions) {
            fa_ = fa;
            std::vector<bool> chosen(free_.size(), false);
            const int want = places_ - fa;
            if (want >= 0 && want <= int(free_.size()))
                walk(chosen, 0, want);
        }
        return best_;
    }
    // The fewest under-5 results among all choices meeting every other condition (after best(false)).
    int minUnder() const { return minUnder_; }

private:
    void walk(std::vector<bool> &chosen, size_t at, int left)
    {
        if (left == 0) {
            consider(chosen);
            return;
        }
        if (free_.size() - at < size_t(left))
            return;
        chosen[at] = true;
        walk(chosen, at + 1, left - 1);
        chosen[at] = false;
        walk(chosen, at + 1, left);
    }

    void consider(const std::vector<bool> &chosen)
    {
        const int n = int(d_.subjects.size());
        std::vector<std::array<bool, kSemesterCount>> in(size_t(n), std::array<bool, kSemesterCount>{});
        for (int i = 0; i < n; ++i)
            if (isFixed(d_.subjects.at(i)))
                for (int h = 0; h < kSemesterCount; ++h)
                    in[size_t(i)][size_t(h)] = d_.subjects.at(i).semesters[size_t(h)].has_value();
        for (size_t c = 0; c < free_.size(); ++c)
            if (chosen[c])
                in[size_t(free_[c].subject)][size_t(free_[c].semester)] = true;

        const auto count = [&](int i) { return int(std::count(in[size_t(i)].begin(), in[size_t(i)].end(), true)); };
        const auto all = [&](int i) { return count(i) == kSemesterCount; };
        const auto &subj = [&](int i) -> const Subject & { return d_.subjects.at(i); };

        int p = 0, under = 0, freiwillig = 0;
        for (int i = 0; i < n; ++i)
            for (int h = 0; h < kSemesterCount; ++h)
                if (in[size_t(i)][size_t(h)]) {
                    const int pts = *subj(i).semesters[size_t(h)];
                    if (pts == 0 && !zeros_)
                        return; // a course with 0 points is never brought in (§ 9 Abs. 2)
                    p += weight_[size_t(i)] * pts;
                    under += pts < 5 ? 1 : 0;
                    freiwillig += subj(i).freiwillig ? 1 : 0;
                }
        // a, c: all four courses of Deutsch and Mathematik.
        for (int i = 0; i < n; ++i)
            if ((subj(i).kind == Kind::Deutsch || subj(i).kind == Kind::Mathematik) && !all(i))
                return;
        // b, d, e: four courses of one such subject within the Pflichtstundenzahl; f: one course of
        // another language or science, or Informatik.
        const auto fours = [&](Kind k) {
            std::vector<int> out;
            for (int i = 0; i < n; ++i)
                if (subj(i).kind == k && !subj(i).freiwillig && all(i))
                    out.push_back(i);
            return out;
        };
        const std::vector<int> languages = fours(Kind::Fremdsprache);
        const std::vector<int> sciences = fours(Kind::Naturwissenschaft);
        if (languages.empty() || sciences.empty() || fours(Kind::Gesellschaftswissenschaft).empty())
            return;
        bool second = false;
        for (int b : languages)
            for (int dd : sciences)
                for (int i = 0; i < n && !second; ++i) {
                    if (subj(i).freiwillig || count(i) == 0)
                        continue;
                    const Kind k = subj(i).kind;
                    second = ((k == Kind::Fremdsprache || k == Kind::FremdspracheNeu) && i != b)
                        || (k == Kind::Naturwissenschaft && i != dd) || k == Kind::Informatik;
                }
        if (!second)
            return;
        // g: two courses of an art subject; one not taken in all four semesters only with 12/1 and 12/2.
        bool art = false;
        for (int i = 0; i < n; ++i)
            if (subj(i).kind == Kind::Kunst && !subj(i).freiwillig)
                art = art || (takenThroughout(subj(i)) ? count(i) >= 2 : in[size_t(i)][1] && in[size_t(i)][2]);
        if (!art)
            return;
        // § 10 Abs. 3: a Grundfach within the Pflichtstundenzahl that brings in any course brings in its
        // course of 13; the religion and ethics subjects count as one.
        bool religionAny = false, religion13 = true;
        for (int i = 0; i < n; ++i) {
            const Subject &s = subj(i);
            if (isFixed(s) || s.freiwillig || !s.semesters[kPruefungshalbjahr])
                continue;
            if (s.kind == Kind::Kunst && !takenThroughout(s))
                continue;
            if (s.kind == Kind::ReligionEthik) {
                religion13 = in[size_t(i)][kPruefungshalbjahr];
                continue;
            }
            if (count(i) > 0 && !in[size_t(i)][kPruefungshalbjahr])
                return;
        }
        for (int i = 0; i < n; ++i)
            if (subj(i).kind == Kind::ReligionEthik && !subj(i).freiwillig && !isFixed(subj(i)))
                religionAny = religionAny || count(i) > 0;
        if (religionAny && !religion13)
            return;
        // Sport up to 2026: at most three courses of the Grundfach.
        if (d_.rules == Rules::Bis2026)
            for (int i = 0; i < n; ++i)
                if (subj(i).kind == Kind::Sport && !isFixed(subj(i)) && count(i) > 3)
                    return;
        // The Facharbeit.
        if (d_.facharbeit) {
            const int fa = d_.facharbeit->punkte;
            if (d_.rules == Rules::Bis2026) {
                if (fa >= 5)
                    p += fa;
            } else if (fa_ > 0) {
                p += fa_ * fa;
                under += fa < 5 ? 1 : 0;
            }
        }
        minUnder_ = std::min(minUnder_, under);
        if (limit_ && under > 7)
            return;

        // Highest P; from 2027 fewer Facharbeit places; fewer under-5 results; more (f) courses; earliest.
        const auto key = [](const Choice &c) { return std::make_tuple(c.p, -c.faPlaces, -c.under, c.freiwillig); };
        Choice c{true, p, fa_, under, freiwillig, chosen, in};
        if (best_.admissible) {
            if (key(c) < key(best_))
                return;
            if (key(c) == key(best_)) {
                // The earliest: at the first course in which they differ, the one holding it wins.
                // Fixed courses are the same in both; compare the whole semester-major order.
                bool earlier = false;
                for (int h = 0; h < kSemesterCount; ++h)
                    for (int i = 0; i < n; ++i)
                        if (in[size_t(i)][size_t(h)] != best_.in[size_t(i)][size_t(h)]) {
                            earlier = in[size_t(i)][size_t(h)];
                            goto decided;
                        }
            decided:
                if (!earlier)
                    return;
            }
        }
        best_ = std::move(c);
    }

    const Document &d_;
    std::vector<int> weight_;
    std::vector<Course> free_;
    int places_ = 0;
    int fa_ = 0;
    bool limit_ = true;
    bool zeros_ = false;
    int minUnder_ = 1000;
    Choice best_;
};

struct ReferenceComponent {
    std::string fach;
    Component::Type type;
    int weighted;
    bool sufficient;
};

// Block II: § 12 Abs. 1-3 AbiPrO.
std::vector<ReferenceComponent> blockTwo(const Document &d)
{
    struct Raw {
        std::string fach;
        Component::Type type;
        std::optional<int> s, m;
    };
    std::vector<Raw> raw;
    for (const Subject &s : d.subjects)
        if (s.leistungsfach)
            raw.push_back({s.name, Component::Type::Schriftlich, s.examination->written, s.examination->oral});
    for (const Subject &s : d.subjects)
        if (s.isOralExamSubject())
            raw.push_back({s.name, Component::Type::Muendlich, std::nullopt, s.examination->oral});
    if (d.bll && d.bll->eingebracht)
        raw.push_back({d.bll->fach, Component::Type::Bll, d.bll->punkte, std::nullopt});
    const int f = raw.size() == 4 ? 5 : 4;
    std::vector<ReferenceComponent> out;
    for (const Raw &r : raw) {
        int w = 0;
        bool enough = false;
        if (r.s && r.m) {
            // f * (2s + m) / 3, rounded up from ,5 (never exactly ,5 with a denominator of 3).
            const double exact = f * (2.0 * *r.s + *r.m) / 3.0;
            w = int(std::floor(exact + 0.5));
            enough = (2.0 * *r.s + *r.m) / 3.0 >= 5.0;
        } else {
            const int single = r.s ? *r.s : *r.m;
            w = f * single;
            enough = single >= 5;
        }
        out.push_back({r.fach, r.type, w, enough});
    }
    return out;
}

QString gradeOf(int total)
{
    // N = 17/3 - E/180, cut to one decimal; 1,0 from 823.
    const double n = 17.0 / 3.0 - total / 180.0;
    int tenths = int(std::floor(n * 10.0 + 1e-9));
    tenths = std::max(tenths, 10);
    return u"%1,%2"_s.arg(tenths / 10).arg(tenths % 10);
}

// ---------------------------------------------------------------------------
// Random small pupils: few subjects, so that the free courses exceed the free
// places by only a handful and the plain search stays quick.

// How often a pupil has results under 5 points, in percent; set per pupil.
int weakness = 10;

int points(QRandomGenerator &rng)
{
    // Low, zero and repeated values: under-5 results, 0 points and ties.
    const int roll = int(rng.bounded(200));
    if (roll < 2)
        return 0;
    if (roll < 2 + 2 * weakness)
        return 1 + int(rng.bounded(4));
    if (roll < 30 + 2 * weakness)
        return 10;
    return 5 + int(rng.bounded(11));
}

// A subject of the random pupils' pool, with random points.
Subject subject(QRandomGenerator &rng, const char *name)
{
    Subject s;
    s.name = name;
    s.kind = pooledKind(s.name);
    for (auto &p : s.semesters)
        p = points(rng);
    return s;
}

bool coversProfile(const std::vector<Kind> &exams)
{
    // Four different subjects, in either profile (§ 13 Abs. 1).
    const auto lang = [](Kind k) { return k == Kind::Fremdsprache || k == Kind::FremdspracheNeu; };
    const auto gw = [](Kind k) { return k == Kind::Gesellschaftswissenschaft || k == Kind::ReligionEthik; };
    using Pred = std::function<bool(Kind)>;
    const std::vector<std::vector<Pred>> profiles{
        {[](Kind k) { return k == Kind::Mathematik; },
            [](Kind k) { return k == Kind::Naturwissenschaft || k == Kind::Informatik; }, gw,
            [&](Kind k) { return k == Kind::Deutsch || lang(k); }},
        {[](Kind k) { return k == Kind::Deutsch; }, lang, gw,
            [](Kind k) { return k == Kind::Mathematik || k == Kind::Naturwissenschaft; }},
    };
    for (const auto &profile : profiles) {
        std::vector<int> perm(exams.size());
        std::iota(perm.begin(), perm.end(), 0);
        // Try every assignment of the four slots to different examination subjects.
        std::function<bool(size_t, unsigned)> fill = [&](size_t slot, unsigned used) {
            if (slot == profile.size())
                return true;
            for (size_t e = 0; e < exams.size(); ++e)
                if (!(used & (1u << e)) && profile[slot](exams[e]) && fill(slot + 1, used | (1u << e)))
                    return true;
            return false;
        };
        if (fill(0, 0))
            return true;
    }
    return false;
}

Document randomPupil(QRandomGenerator &rng, Rules rules, int maxSlack)
{
    for (;;) {
        weakness = int(rng.bounded(30));
        Document d;
        d.rules = rules;
        d.name = "Zufall";
        QList<Subject> s;
        s << subject(rng, "Deutsch") << subject(rng, "Mathematik") << subject(rng, "Englisch")
          << subject(rng, "Biologie") << subject(rng, "Geschichte");
        // Optional further subjects, some taken only in part.
        if (rng.bounded(2))
            s << subject(rng, "Französisch");
        if (rng.bounded(3) == 0)
            s << subject(rng, "Italienisch");
        if (rng.bounded(2))
            s << subject(rng, "Chemie");
        if (rng.bounded(3) == 0)
            s << subject(rng, "Informatik");
        if (rng.bounded(3) == 0)
            s << subject(rng, "Sozialkunde");
        s << subject(rng, "Musik");
        if (rng.bounded(3) == 0)
            s << subject(rng, "Bildende Kunst");
        if (rng.bounded(2)) {
            Subject ev = subject(rng, "ev. Religion");
            if (rng.bounded(3) == 0) {
                // A change to Ethik in 12/2 (§ 10 Abs. 3 Satz 2).
                Subject eth = subject(rng, "Ethik");
                ev.semesters[2] = ev.semesters[3] = std::nullopt;
                eth.semesters[0] = eth.semesters[1] = std::nullopt;
                s << ev << eth;
            } else {
                ev.freiwillig = rng.bounded(5) == 0;
                s << ev;
            }
        }
        if (rng.bounded(3))
            s << subject(rng, "Sport");
        if (rng.bounded(4) == 0)
            s << subject(rng, "Philosophie");

        // Leistungsfächer and oral subjects among the ones with four results.
        std::vector<int> order(size_t(s.size()));
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), std::mt19937(rng.generate()));
        int lf = 0, oral = 0;
        const int orals = 1 + int(rng.bounded(2));
        for (int i : order) {
            Subject &x = s[qsizetype(i)];
            if (x.kind == Kind::Sport || x.name == "ev. Religion" || x.name == "Ethik")
                continue;
            if (lf < 3) {
                x.leistungsfach = true;
                x.examination =
                    Examination{points(rng), rng.bounded(5) == 0 ? std::optional(points(rng)) : std::nullopt};
                ++lf;
            } else if (oral < orals) {
                x.examination = Examination{std::nullopt, points(rng)};
                ++oral;
            }
        }
        if (lf < 3)
            continue;
        // Parts: some semesters not taken, some subjects (f).
        for (Subject &x : s) {
            if (isFixed(x) || x.kind == Kind::Deutsch || x.kind == Kind::Mathematik)
                continue;
            if (x.kind == Kind::ReligionEthik && x.name == "Ethik")
                continue;
            if (rng.bounded(4) == 0)
                x.semesters[size_t(rng.bounded(4))] = std::nullopt;
            if (x.kind == Kind::Kunst && rng.bounded(3) == 0)
                x.semesters[0] = std::nullopt;
            if (rng.bounded(6) == 0 && x.kind != Kind::ReligionEthik)
                x.freiwillig = true;
        }
        // Drop free courses until the search is small.
        d.subjects.assign(s.begin(), s.end());
        for (int guard = 0; guard < 40; ++guard) {
            Reference ref(d);
            if (ref.freeCourses() - ref.places() <= maxSlack)
                break;
            const int i = int(rng.bounded(quint32(d.subjects.size())));
            Subject &x = d.subjects[size_t(i)];
            if (isFixed(x) || x.kind == Kind::Deutsch || x.kind == Kind::Mathematik || x.kind == Kind::ReligionEthik)
                continue;
            // Mostly from the further subjects, so that the duties can still be met.
            const bool core =
                x.name == "Englisch" || x.name == "Biologie" || x.name == "Geschichte" || x.name == "Musik";
            if (core && rng.bounded(5) != 0)
                continue;
            x.semesters[size_t(rng.bounded(4))] = std::nullopt;
        }
        {
            Reference ref(d);
            if (ref.freeCourses() - ref.places() > maxSlack
                || ref.freeCourses() < ref.places() - (rng.bounded(8) == 0 ? 1 : 0))
                continue;
        }
        // Remove subjects left with nothing.
        std::erase_if(d.subjects, [](const Subject &x) {
            return std::none_of(x.semesters.begin(), x.semesters.end(), [](const auto &p) { return p.has_value(); });
        });
        std::vector<Kind> exams;
        for (const Subject &x : d.subjects)
            if (isFixed(x))
                exams.push_back(x.kind);
        if (!coversProfile(exams))
            continue;
        if (rng.bounded(3)) {
            std::vector<std::string> lfs;
            for (const Subject &x : d.subjects)
                if (x.leistungsfach)
                    lfs.push_back(x.name);
            d.facharbeit = Facharbeit{lfs[rng.bounded(3)], points(rng)};
        }
        if (oral == 1 && rng.bounded(4) == 0)
            d.bll = Bll{"Chemie", points(rng), rng.bounded(3) != 0};
        return d;
    }
}

// A course that must come in (Leistungsfach, oral subject, Deutsch, Mathematik) is missing or has 0 points.
bool fixedFails(const Document &d)
{
    for (const Subject &s : d.subjects)
        if (isFixed(s) || s.kind == Kind::Deutsch || s.kind == Kind::Mathematik)
            for (const auto &p : s.semesters)
                if (!p || *p == 0)
                    return true;
    return false;
}

void compareChoice(const Document &d, const Selection &got, const Choice &want)
{
    QCOMPARE(got.p, want.p);
    QCOMPARE(got.ei, (20 * want.p + 11) / 22);
    QCOMPARE(got.underCourses, want.under);
    const int places = got.facharbeit && got.facharbeit->broughtIn ? got.facharbeit->places : 0;
    if (d.rules == Rules::Ab2027) {
        QCOMPARE(places, want.faPlaces);
        QCOMPARE(got.courses + places, 36);
    } else {
        QCOMPARE(places, d.facharbeit && d.facharbeit->punkte >= 5 ? 1 : 0);
        QCOMPARE(got.courses, 35);
    }
    QCOMPARE(got.subjects.size(), d.subjects.size());
    for (size_t i = 0; i < d.subjects.size(); ++i) {
        QCOMPARE(got.subjects.at(i).name, d.subjects.at(i).name);
        int sum = 0;
        for (int h = 0; h < kSemesterCount; ++h) {
            QVERIFY2(got.subjects.at(i).broughtIn[size_t(h)] == want.in[size_t(i)][size_t(h)],
                qPrintable(u"%1 %2"_s.arg(qt(d.subjects.at(i).name), qt(semesterName(h)))));
            if (want.in[size_t(i)][size_t(h)])
                sum += *d.subjects.at(i).semesters[size_t(h)];
        }
        QCOMPARE(got.subjects.at(i).weightedSum, sum * got.subjects.at(i).weight);
    }
}

} // namespace

class TestReference : public QObject {
    Q_OBJECT

private slots:
    void grade_data()
    {
        QTest::addColumn<int>("total");
        for (int e = 300; e <= 900; ++e)
            QTest::addRow("%d", e) << e;
    }
    // Every total of the table against the formula, written apart from the program's integer form.
    void grade()
    {
        QFETCH(int, total);
        QCOMPARE(qt(gradeText(total)), gradeOf(total));
    }

    void randomPupils_data()
    {
        QTest::addColumn<int>("rules");
        QTest::addColumn<quint32>("seed");
        QTest::newRow("bis 2026") << int(Rules::Bis2026) << quint32(90014);
        QTest::newRow("ab 2027") << int(Rules::Ab2027) << quint32(90027);
    }

    void randomPupils()
    {
        QFETCH(int, rules);
        QFETCH(quint32, seed);
        QRandomGenerator rng(seed);
        int admissible = 0, limitOnly = 0, passed = 0, faTwo = 0;
        for (int n = 0; n < caseCount(); ++n) {
            const Document d = randomPupil(rng, Rules(rules), slack(Rules(rules)));
            const QByteArray context = u"Fall %1: %2"_s.arg(n).arg(describePupil(d)).toUtf8();
            const Result r = evaluate(d);
            QVERIFY2(r.errors.empty(), qPrintable(qt(r.errors).join(u"; "_s) + u" / "_s + QString::fromUtf8(context)));
            Reference ref(d);
            const Choice want = ref.best();
            QVERIFY2(r.blockOne.selection.has_value() == want.admissible, context.constData());
            if (want.admissible) {
                ++admissible;
                faTwo += want.faPlaces == 2 ? 1 : 0;
                compareChoice(d, *r.blockOne.selection, want);
                if (QTest::currentTestFailed())
                    QFAIL(context.constData());
                QCOMPARE(r.blockOne.passed, (20 * want.p + 11) / 22 >= 200);
            } else {
                QVERIFY2(!r.blockOne.passed, context.constData());
                const Choice unlimited = ref.best(false);
                QVERIFY2(r.blockOne.withoutUnderLimit.has_value() == unlimited.admissible, context.constData());
                if (unlimited.admissible) {
                    ++limitOnly;
                    compareChoice(d, *r.blockOne.withoutUnderLimit, unlimited);
                    if (QTest::currentTestFailed())
                        QFAIL(context.constData());
                    // The reason names the true least number of under-5 results.
                    const QString n = u"mindestens %1 "_s.arg(ref.minUnder());
                    QVERIFY2(std::any_of(r.blockOne.reasons.begin(), r.blockOne.reasons.end(),
                                 [&](const std::string &t) { return qt(t).contains(n); }),
                        qPrintable(qt(r.blockOne.reasons).join(u" | "_s)));
                } else if (!fixedFails(d)) {
                    // Only 0-point courses stand in the way: the reason says so, and only then.
                    const bool zerosOnly = ref.best(false, true).admissible;
                    const bool saysZeros =
                        std::any_of(r.blockOne.reasons.begin(), r.blockOne.reasons.end(), [](const std::string &t) {
                            return t.find("müsste einen Kurs mit 0 Punkten enthalten") != std::string::npos;
                        });
                    QVERIFY2(zerosOnly == saysZeros, qPrintable(qt(r.blockOne.reasons).join(u" | "_s)));
                }
            }

            // Block II, component by component.
            const std::vector<ReferenceComponent> comps = blockTwo(d);
            QCOMPARE(r.blockTwo.components.size(), comps.size());
            QCOMPARE(r.blockTwo.componentCount, int(comps.size()));
            QCOMPARE(r.blockTwo.factor, comps.size() == 4 ? 5 : 4);
            int eii = 0, enough = 0;
            for (size_t k = 0; k < comps.size(); ++k) {
                const Component &c = r.blockTwo.components.at(k);
                QCOMPARE(c.fach, comps[k].fach);
                QCOMPARE(int(c.type), int(comps[k].type));
                QCOMPARE(c.weighted, comps[k].weighted);
                QCOMPARE(c.sufficient, comps[k].sufficient);
                eii += comps[k].weighted;
                enough += comps[k].sufficient ? 1 : 0;
            }
            QCOMPARE(r.blockTwo.eii, eii);
            const bool two = eii >= 100 && enough >= (comps.size() == 4 ? 2 : 3);
            QCOMPARE(r.blockTwo.passed, two);

            // The total, the grade, the result.
            if (want.admissible)
                QCOMPARE(r.total, std::optional<int>((20 * want.p + 11) / 22 + eii));
            else
                QCOMPARE(r.total, std::optional<int>());
            const bool all = want.admissible && (20 * want.p + 11) / 22 >= 200 && two;
            QCOMPARE(r.passed, all);
            QCOMPARE(r.note ? std::optional<QString>(qt(*r.note)) : std::nullopt,
                all ? std::optional<QString>(gradeOf(*r.total)) : std::optional<QString>());
            passed += all ? 1 : 0;
            if (QTest::currentTestFailed())
                QFAIL(context.constData());
        }
        qInfo("%d of %d admissible (%d with two Facharbeit places), %d stopped only by the under-5 limit, %d passed",
            admissible, caseCount(), faTwo, limitOnly, passed);
        // The random pupils must reach each kind of outcome to mean anything.
        QVERIFY(admissible > caseCount() / 5);
        QVERIFY(passed > 0);
    }
};

QTEST_GUILESS_MAIN(TestReference)
#include "tst_abipro2010_reference.moc"
