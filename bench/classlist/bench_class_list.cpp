// SPDX-License-Identifier: GPL-3.0-or-later
// A year group as a Kursliste: 150 pupils of both tables of rules, about
// 2,000 rows, read (every pupil becomes its document), read and evaluated
// as the command line and the window do, and written; the same for a whole
// school of 2,000 pupils. The peak of the memory in use while a table is
// read is counted per row and per byte of the table.

#include "abipro2010/DocumentFile.h"
#include "batch/DocumentLines.h"
#include "classlist/ClassList.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>

namespace {

// The bytes in use, and their peak since the last reset, of every allocation.
std::atomic<std::size_t> g_inUse{0};
std::atomic<std::size_t> g_peak{0};

} // namespace

void *operator new(std::size_t size)
{
    void *p = std::malloc(size + sizeof(std::max_align_t));
    if (!p)
        throw std::bad_alloc();
    *static_cast<std::size_t *>(p) = size;
    const std::size_t now = g_inUse += size;
    std::size_t peak = g_peak.load();
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) { }
    return static_cast<char *>(p) + sizeof(std::max_align_t);
}

// Not inlined: GCC would otherwise pair the standard operator new of a
// container with the free() below and warn of a mismatch.
[[gnu::noinline]] void operator delete(void *p) noexcept
{
    if (!p)
        return;
    char *block = static_cast<char *>(p) - sizeof(std::max_align_t);
    g_inUse -= *reinterpret_cast<std::size_t *>(block);
    std::free(block);
}

void operator delete(void *p, std::size_t) noexcept
{
    operator delete(p);
}

namespace {

using namespace zensoria;

// The template's example pupil of each table, under new names and points,
// with three more subjects: 14 rows a pupil.
std::string yearGroup(int pupils)
{
    std::mt19937 random(20270104);
    std::uniform_int_distribution<int> points(3, 15);
    std::vector<std::string> documents;
    for (int i = 0; i < pupils; ++i) {
        const auto rules = i % 3 ? abipro2010::Rules::Bis2026 : abipro2010::Rules::Ab2027;
        const classlist::ClassListImport example = classlist::readClassList(classlist::classListTemplate(rules));
        abipro2010::Document d = *abipro2010::loadDocument(example.pupils.front().document).document;
        d.name = "Schülerin " + std::to_string(i) + (i % 7 ? "" : "; \"Spitzname\"");
        for (const char *extra : {"Erdkunde", "Philosophie", "Astronomie"}) {
            abipro2010::Subject s;
            s.name = extra;
            s.kind = abipro2010::Kind::Sonstiges;
            d.subjects.push_back(s);
        }
        for (abipro2010::Subject &s : d.subjects)
            for (auto &semester : s.semesters)
                if (semester || s.kind == abipro2010::Kind::Sonstiges)
                    semester = points(random);
        documents.push_back(abipro2010::toJson(d));
    }
    std::string error;
    return classlist::writeClassList(documents, &error);
}

std::size_t rowsOf(const std::string &table)
{
    std::size_t rows = 0;
    for (std::size_t at = table.find("\r\n"); at != std::string::npos; at = table.find("\r\n", at + 2))
        ++rows;
    return rows - 1;
}

void counters(benchmark::State &state, const std::string &table)
{
    const std::size_t rows = rowsOf(table);
    state.counters["rows"] = double(rows);
    state.counters["table_kB"] = double(table.size()) / 1024;
    state.SetItemsProcessed(std::int64_t(state.iterations() * rows));
    state.SetBytesProcessed(std::int64_t(state.iterations() * table.size()));
    // The peak while one table is read, beyond what was in use before.
    const std::size_t before = g_inUse.load();
    g_peak = before;
    {
        const classlist::ClassListImport read = classlist::readClassList(table);
        benchmark::DoNotOptimize(read.pupils.data());
    }
    const std::size_t peak = g_peak.load() - before;
    state.counters["peak_B_per_row"] = double(peak) / double(rows);
    state.counters["peak_per_table_byte"] = double(peak) / double(table.size());
}

void BM_ReadClassList(benchmark::State &state)
{
    const std::string table = yearGroup(int(state.range(0)));
    for (auto _ : state) {
        const classlist::ClassListImport read = classlist::readClassList(table);
        benchmark::DoNotOptimize(read.pupils.data());
    }
    counters(state, table);
}
BENCHMARK(BM_ReadClassList)->Arg(150)->Arg(2000)->Unit(benchmark::kMillisecond);

// What --kursliste --json does between reading the file and writing: every
// pupil's document loaded, validated, evaluated and its line made.
void BM_ReadAndEvaluate(benchmark::State &state)
{
    const std::string table = yearGroup(int(state.range(0)));
    for (auto _ : state) {
        const classlist::ClassListImport read = classlist::readClassList(table);
        std::size_t bytes = 0;
        for (const classlist::ImportedPupil &p : read.pupils) {
            const batch::DocumentOutcome outcome =
                batch::evaluateDocument(p.document, *batch::documentRules(p.document));
            bytes += batch::documentJsonLine(p.fileName, outcome).size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    counters(state, table);
}
BENCHMARK(BM_ReadAndEvaluate)->Arg(150)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_WriteClassList(benchmark::State &state)
{
    const std::string table = yearGroup(int(state.range(0)));
    std::vector<std::string> documents;
    for (const classlist::ImportedPupil &p : classlist::readClassList(table).pupils)
        documents.push_back(p.document);
    for (auto _ : state) {
        std::string error;
        const std::string written = classlist::writeClassList(documents, &error);
        benchmark::DoNotOptimize(written.data());
    }
    counters(state, table);
}
BENCHMARK(BM_WriteClassList)->Arg(150)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
