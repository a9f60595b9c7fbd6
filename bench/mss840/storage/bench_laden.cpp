// SPDX-License-Identifier: GPL-3.0-or-later
// The loader: "Laden" of 1,000 data files of every combination into one
// sheet (file read included), the same records applied from memory (the load
// without the file), there into a new sheet per file or into one sheet put
// back to its initial state, as zensoria-auswertung does.

#include "DataFileMaker.h"
#include "SilentDialogs.h"

#include "mss840/sheet/Notenblatt.h"
#include "mss840/storage/DataFile.h"
#include "mss840/storage/Notendatensatz.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::mss840;

namespace {

constexpr int kFiles = 1000;

const QStringList &dataFiles()
{
    static QTemporaryDir dir;
    static const QStringList files = bench::makeDataFiles(dir.path(), kFiles);
    return files;
}

void BM_PLaden(benchmark::State &state)
{
    bench::SilentDialogs dialogs;
    Notenblatt sheet(dialogs);
    sheet.setChecked(u"NautoAus"_s, true);
    for (auto _ : state) {
        for (const QString &file : dataFiles()) {
            sheet.setText(u"EADD"_s, file);
            PLaden(sheet);
        }
    }
    state.SetItemsProcessed(state.iterations() * dataFiles().size());
}
BENCHMARK(BM_PLaden)->Unit(benchmark::kMillisecond);

struct Record {
    QString path;
    record::Bytes bytes;
};

// The well-formed records of the files, read once.
std::vector<Record> records()
{
    std::vector<Record> out;
    for (const QString &file : dataFiles()) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray data = f.read(record::kSize);
        if (data.size() < record::kSize)
            continue;
        Record r{file, {}};
        std::copy_n(reinterpret_cast<const uint8_t *>(data.constData()), record::kSize, r.bytes.begin());
        if (record::isWellFormed(r.bytes))
            out.push_back(r);
    }
    return out;
}

void BM_applyToSheet(benchmark::State &state)
{
    const std::vector<Record> all = records();
    bench::SilentDialogs dialogs;
    Notenblatt sheet(dialogs);
    sheet.setChecked(u"NautoAus"_s, true);
    for (auto _ : state)
        for (const Record &r : all)
            record::applyToSheet(sheet, r.bytes, r.path);
    state.SetItemsProcessed(state.iterations() * qsizetype(all.size()));
}
BENCHMARK(BM_applyToSheet)->Unit(benchmark::kMillisecond);

// A new sheet per file against one sheet put back to its initial state.
void BM_applyToNewSheet(benchmark::State &state)
{
    const std::vector<Record> all = records();
    bench::SilentDialogs dialogs;
    for (auto _ : state) {
        for (const Record &r : all) {
            Notenblatt sheet(dialogs);
            sheet.setChecked(u"NautoAus"_s, true);
            record::applyToSheet(sheet, r.bytes, r.path);
        }
    }
    state.SetItemsProcessed(state.iterations() * qsizetype(all.size()));
}
BENCHMARK(BM_applyToNewSheet)->Unit(benchmark::kMillisecond);

void BM_applyToRestoredSheet(benchmark::State &state)
{
    const std::vector<Record> all = records();
    bench::SilentDialogs dialogs;
    Notenblatt sheet(dialogs);
    for (auto _ : state) {
        for (const Record &r : all) {
            sheet.restoreInitialState();
            sheet.setChecked(u"NautoAus"_s, true);
            record::applyToSheet(sheet, r.bytes, r.path);
        }
    }
    state.SetItemsProcessed(state.iterations() * qsizetype(all.size()));
}
BENCHMARK(BM_applyToRestoredSheet)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
