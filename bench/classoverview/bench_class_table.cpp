// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV table and the overview page of a class of N pupils, both rule sets
// mixed, with names that need quoting and the formula guard: what a
// coordinator's export costs once the files are evaluated.

#include "classoverview/ClassCsv.h"
#include "classoverview/OverviewPage.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria::classoverview;

namespace {

// The seed is fixed and the other choices follow from the index, so both benchmarks get identical
// rows, and a smaller class is the beginning of a larger one.
QList<ClassRow> makeClass(int pupils)
{
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> total(250, 900);
    QList<ClassRow> rows;
    for (int i = 0; i < pupils; ++i) {
        ClassRow r;
        r.datei = u"schueler%1.%2"_s.arg(i).arg(i % 3 ? u"json"_s : u"dat"_s);
        // Rows 1, 2 and 3 get Mss2014, Mss2027 and Mss840; every third row is Mss840.
        r.regelwerk = i % 3 ? (i % 2 ? zensoria::base::RuleSet::Mss2014 : zensoria::base::RuleSet::Mss2027)
                            : zensoria::base::RuleSet::Mss840;
        // Multiples of 3 stay without a name; of the others, multiples of 7 begin with "=", so row
        // 7 does and row 21 has no name at all.
        if (i % 3)
            r.name = i % 7 ? u"Müller; \"Max\" %1"_s.arg(i) : u"=Name %1"_s.arg(i);
        // A row that failed to load carries only its reason; the points, result and grade stay
        // unset.
        if (i % 11 == 0) {
            r.gruende = {u"Die Datei konnte nicht geladen werden! Bitte überprüfen Sie den Pfad"_s};
        } else {
            // The draw reaches 900, so it is capped at the maximum of the row's rule set.
            const int t = std::min(total(random), zensoria::base::ruleSetMaximum(r.regelwerk));
            // Block II takes the remainder, so the rounding loses no point: 500 gives 333 and 167.
            r.blockI = t * 2 / 3;
            r.blockII = t - *r.blockI;
            r.gesamt = t;
            r.bestanden = t >= 300;
            // The grade is computed in tenths, one less per 20 points above 300 and never below
            // 10: 500 points give 30, written "3,0".
            if (*r.bestanden)
                r.note =
                    u"%1,%2"_s.arg(std::max(10, 40 - (t - 300) / 20) / 10).arg(std::max(10, 40 - (t - 300) / 20) % 10);
            else
                r.gruende = {u"Block II: 90 Punkte, mindestens 100 sind erforderlich (§ 9 Abs. 3 AbiPrO)."_s};
        }
        rows.append(r);
    }
    return rows;
}

void BM_ClassCsv(benchmark::State &state)
{
    const QList<ClassRow> rows = makeClass(int(state.range(0)));
    qint64 bytes = 0;
    for (auto _ : state) {
        // Only the export is timed; the rows were built before the loop.
        const QByteArray csv = classCsv(rows);
        bytes += csv.size();
        benchmark::DoNotOptimize(csv.constData());
    }
    state.SetBytesProcessed(bytes);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ClassCsv)->Arg(30)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_OverviewPage(benchmark::State &state)
{
    const QList<ClassRow> rows = makeClass(int(state.range(0)));
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray page = overviewPage(rows);
        bytes += page.size();
        benchmark::DoNotOptimize(page.constData());
    }
    // The sum already covers all iterations, unlike the item count below, which has to be
    // multiplied.
    state.SetBytesProcessed(bytes);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OverviewPage)->Arg(30)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
