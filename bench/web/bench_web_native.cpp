// SPDX-License-Identifier: GPL-3.0-or-later
// The native core on the documents the module's benchmark evaluates
// (bench_module.js): each document's bytes to its JSON line, as the module's
// evaluate() does, every document once per round, ROUNDS rounds after one of
// warm-up; prints the median round's microseconds per document.
//
// bench_web_native [FOLDER [ROUNDS]]

#include "abipro2010/DocumentFile.h"
#include "batch/DocumentLines.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace zensoria;

int main(int argc, char *argv[])
{
    // Options of Google Benchmark ("--benchmark_min_time=…", given to every
    // benchmark by a smoke run) are no arguments here; without a folder the
    // examples are evaluated, once.
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).substr(0, 2) != "--")
            arguments.emplace_back(argv[i]);
    const std::string folder = arguments.empty() ? std::string(ZENSORIA_EXAMPLES) : arguments[0];
    const int rounds = arguments.size() > 1 ? std::max(1, std::atoi(arguments[1].c_str())) : arguments.empty() ? 1 : 7;
    std::vector<std::pair<std::string, std::string>> documents;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        documents.emplace_back(entry.path().filename().string(),
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    std::sort(documents.begin(), documents.end());
    if (documents.empty()) {
        std::fputs("keine Dokumente\n", stderr);
        return 1;
    }
    std::size_t characters = 0;
    const auto round = [&] {
        const auto start = std::chrono::steady_clock::now();
        for (const auto &[name, bytes] : documents) {
            // As the module reads a file: one byte more than a document may hold.
            const std::string_view start = std::string_view(bytes).substr(0, abipro2010::kMaxFileSize + 1);
            characters += batch::evaluationJsonLine(start, name).size();
        }
        const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
        return spent.count() / double(documents.size());
    };
    round();
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i)
        times.push_back(round());
    std::sort(times.begin(), times.end());
    std::printf("nativ %zu Dokumente, %d Runden: %.1f µs je Dokument (min %.1f, max %.1f); %zu Bytes\n",
        documents.size(), rounds, times[times.size() / 2], times.front(), times.back(), characters);
    return 0;
}
