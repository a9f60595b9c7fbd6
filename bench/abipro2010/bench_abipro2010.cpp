// SPDX-License-Identifier: GPL-3.0-or-later
// The whole evaluation of one 900-point pupil (validation, the exact optimum
// of Block I, Block II, the reasons), for the worst pupils: every subject of
// the catalogue with four results, so the most subsets and duty claims, and
// every course on the same points, so that the tie rule decides everything.
#include "abipro2010/DocumentFile.h"
#include "abipro2010/Evaluation.h"

#include "SubjectPool.h" // from tests/abipro2010

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace zensoria::abipro2010;

namespace {

Document worstPupil(Rules rules, bool allEqual, bool leistungsfaecherWithoutDuties)
{
    // The random pupils' subjects and three more, Ethik aside (there it takes
    // Religion's place semester by semester): every subject with four results.
    std::vector<std::pair<std::string, Kind>> pool;
    for (const auto &[name, kind] : testing::subjectPool()) {
        if (name == "Ethik")
            continue;
        pool.emplace_back(name, kind);
        if (name == "Französisch")
            pool.emplace_back("Latein", Kind::Fremdsprache);
        else if (name == "Musik")
            pool.emplace_back("Darstellendes Spiel", Kind::Kunst);
        else if (name == "Philosophie")
            pool.emplace_back("Psychologie", Kind::Sonstiges);
    }
    Document d;
    d.rules = rules;
    d.name = "Benchmark";
    int k = 0;
    for (const auto &[name, kind] : pool) {
        Subject s;
        s.name = name;
        s.kind = kind;
        for (auto &p : s.semesters)
            p = allEqual ? 10 : 5 + (k++ * 7) % 11;
        d.subjects.push_back(s);
    }
    // Leistungsfächer that fulfil no duty of b–g leave all of them to the free subjects.
    const std::vector<std::string> lf = leistungsfaecherWithoutDuties
        ? std::vector<std::string>{"Deutsch", "Mathematik", "Sport"}
        : std::vector<std::string>{"Deutsch", "Englisch", "Biologie"};
    for (Subject &s : d.subjects) {
        if (std::find(lf.begin(), lf.end(), s.name) != lf.end()) {
            s.leistungsfach = true;
            s.examination = Examination{10, std::nullopt};
        }
        if (s.name == "ev. Religion" || (s.name == "Geschichte" && !leistungsfaecherWithoutDuties))
            s.examination = Examination{std::nullopt, 9};
    }
    if (leistungsfaecherWithoutDuties)
        for (Subject &s : d.subjects)
            if (s.name == "Physik")
                s.examination = Examination{std::nullopt, 9};
    d.facharbeit = Facharbeit{"Deutsch", 10};
    return d;
}

void evaluatePupil(benchmark::State &state, Rules rules, bool allEqual, bool withoutDuties)
{
    const Document d = worstPupil(rules, allEqual, withoutDuties);
    if (!evaluate(d).blockOne.selection)
        state.SkipWithError("the benchmark pupil has no admissible selection");
    for (auto _ : state)
        benchmark::DoNotOptimize(evaluate(d));
}

// No admissible selection because of the under-5 limit: the optimum is run
// again without the limit (and its states up to 37 under-5 results) to name
// the least number and show the best selection without it.
void diagnosePupil(benchmark::State &state, Rules rules)
{
    Document d = worstPupil(rules, false, true);
    for (Subject &s : d.subjects)
        for (auto &p : s.semesters)
            p = s.leistungsfach ? 4 : 3 + *p % 3;
    const Result r = evaluate(d);
    if (r.blockOne.selection || !r.blockOne.withoutUnderLimit)
        state.SkipWithError("the benchmark pupil is not stopped by the under-5 limit alone");
    for (auto _ : state)
        benchmark::DoNotOptimize(evaluate(d));
}

void loadPupil(benchmark::State &state)
{
    const std::string bytes = toJson(worstPupil(Rules::Bis2026, false, true));
    for (auto _ : state)
        benchmark::DoNotOptimize(loadDocument(bytes));
}

} // namespace

BENCHMARK_CAPTURE(evaluatePupil, bis2026_alle_gleich, Rules::Bis2026, true, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(evaluatePupil, ab2027_alle_gleich, Rules::Ab2027, true, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(evaluatePupil, bis2026_gemischt, Rules::Bis2026, false, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(evaluatePupil, ab2027_gemischt, Rules::Ab2027, false, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(evaluatePupil, bis2026_typisch, Rules::Bis2026, false, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(diagnosePupil, bis2026_unterkurse, Rules::Bis2026)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(diagnosePupil, ab2027_unterkurse, Rules::Ab2027)->Unit(benchmark::kMicrosecond);
BENCHMARK(loadPupil)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
