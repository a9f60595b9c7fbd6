// SPDX-License-Identifier: GPL-3.0-or-later
// Per file inside one process: the load, "Errechnen" and the report of 1,000
// data files of every combination. One reused sheet as zensoria-auswertung
// uses it, a fresh sheet per file for comparison, and the whole batch on
// several threads (output in order, as the program delivers it).

#include "DataFileMaker.h"

#include "batch/BatchEvaluation.h"
#include "batch/FileEvaluation.h"
#include "cli/Report.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace zensoria::cli;
using namespace zensoria::batch;

namespace {

constexpr int kFiles = 1000;

const QStringList &dataFiles()
{
    static QTemporaryDir dir;
    static const QStringList files = zensoria::bench::makeDataFiles(dir.path(), kFiles);
    return files;
}

QByteArray format(const FileEvaluation &r, bool json)
{
    return json ? jsonLine(r) : textReport(r);
}

// range(0): 1 for JSON.
void BM_EvaluateAndReport(benchmark::State &state)
{
    const QStringList &files = dataFiles();
    const bool json = state.range(0) != 0;
    FileEvaluator evaluator;
    for (auto _ : state) {
        for (const QString &file : files) {
            const QByteArray out = format(evaluator.evaluate(file), json);
            benchmark::DoNotOptimize(out.constData());
        }
    }
    state.SetItemsProcessed(state.iterations() * files.size());
}
BENCHMARK(BM_EvaluateAndReport)->ArgName("json")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_EvaluateAndReportFreshSheet(benchmark::State &state)
{
    const QStringList &files = dataFiles();
    for (auto _ : state) {
        for (const QString &file : files) {
            const QByteArray out = format(evaluateFile(file), false);
            benchmark::DoNotOptimize(out.constData());
        }
    }
    state.SetItemsProcessed(state.iterations() * files.size());
}
BENCHMARK(BM_EvaluateAndReportFreshSheet)->Unit(benchmark::kMillisecond);

// range(0): threads.
void BM_BatchInOrder(benchmark::State &state)
{
    const QStringList &files = dataFiles();
    OutputFormat text;
    text.mss840 = [](const FileEvaluation &r) { return textReport(r); };
    for (auto _ : state) {
        qsizetype bytes = 0;
        evaluateInOrder(files, int(state.range(0)), nullptr, text, [&](const FileOutcome &outcome) {
            bytes += outcome.output.size();
            return true;
        });
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * files.size());
}
BENCHMARK(BM_BatchInOrder)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(defaultThreadCount())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
