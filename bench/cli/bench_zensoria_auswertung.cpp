// SPDX-License-Identifier: GPL-3.0-or-later
// One call of zensoria-auswertung on 10,000 data files of every combination,
// as a coordinator checks a whole year's sheets at once: the whole process,
// one thread (-j 1) and every processor (no -j), text and JSON.

#include "DataFileMaker.h"

#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kFiles = 10000;

const QStringList &dataFiles()
{
    static QTemporaryDir dir;
    static const QStringList files = zensoria::bench::makeDataFiles(dir.path(), kFiles);
    return files;
}

// range(0): 1 for --json; range(1): the -j value, 0 for none (every processor).
void BM_TenThousandDataFilesInOneCall(benchmark::State &state)
{
    const QStringList &files = dataFiles();
    if (files.size() != kFiles) {
        state.SkipWithError("the data files could not be written");
        return;
    }
    QStringList arguments;
    if (state.range(0))
        arguments.append(u"--json"_s);
    if (state.range(1))
        arguments << u"-j"_s << QString::number(state.range(1));
    arguments += files;

    for (auto _ : state) {
        QProcess p;
        p.start(QString::fromUtf8(ZENSORIA_AUSWERTUNG), arguments);
        if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit) {
            state.SkipWithError("zensoria-auswertung did not finish");
            return;
        }
        const QByteArray out = p.readAllStandardOutput();
        benchmark::DoNotOptimize(out.data());
        // Some of the files fail or cannot be loaded (status 1); each still has its result.
        if (p.exitCode() > 1 || (state.range(0) && out.count('\n') != kFiles)) {
            state.SkipWithError("zensoria-auswertung did not evaluate every file");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(BM_TenThousandDataFilesInOneCall)
    ->ArgNames({"json", "j"})
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
