// SPDX-License-Identifier: GPL-3.0-or-later
// One call of zensoria-auswertung on 1,000 data files, as a teacher would
// check a whole year's sheets at once.

#include "sheet/Notenblatt.h"
#include "sheet/ScriptedDialogs.h"
#include "storage/DataFile.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;

namespace {

constexpr int kFiles = 1000;

// Sheets of combination 1 with both choices made and varied points (mostly
// passing, some failing), written by the program's own writer.
QStringList makeDataFiles(const QTemporaryDir &dir)
{
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> points(3, 15);
    QStringList files;
    for (int i = 0; i < kFiles; ++i) {
        ScriptedDialogs dialogs(false);
        Notenblatt sheet(dialogs);
        sheet.setChecked(u"NautoAus"_s, true);
        sheet.setText(u"EKN"_s, u"1"_s);
        Pnummer(sheet);
        for (const char16_t *row : kRows)
            for (int s = 1; s <= 4; ++s)
                sheet.setText(cellName(row, s), QString::number(points(random)));
        for (const char16_t *exam : {u"EALK1", u"EALK2", u"EALK3", u"EAGK4"})
            sheet.setText(QString::fromUtf16(exam), QString::number(points(random)));
        sheet.setChecked(u"RBLK3"_s, true);
        const QString file = dir.filePath(u"schueler%1.dat"_s.arg(i, 4, 10, QLatin1Char('0')));
        sheet.setText(u"EADD"_s, file);
        Pspeichern(sheet);
        files.append(file);
    }
    return files;
}

void BM_ThousandDataFilesInOneCall(benchmark::State &state)
{
    QTemporaryDir dir;
    const QStringList files = makeDataFiles(dir);
    if (!QFileInfo::exists(files.first())) {
        state.SkipWithError("the data files could not be written");
        return;
    }
    QStringList arguments = files;
    if (state.range(0))
        arguments.prepend(u"--json"_s);

    for (auto _ : state) {
        QProcess p;
        p.start(QString::fromUtf8(ZENSORIA_AUSWERTUNG), arguments);
        if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit) {
            state.SkipWithError("zensoria-auswertung did not finish");
            return;
        }
        const QByteArray out = p.readAllStandardOutput();
        benchmark::DoNotOptimize(out.data());
        if (p.exitCode() != 0 || out.count('\n') < kFiles) {
            state.SkipWithError("zensoria-auswertung did not evaluate every file");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(BM_ThousandDataFilesInOneCall)
    ->ArgName("json")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
