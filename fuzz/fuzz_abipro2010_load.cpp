// SPDX-License-Identifier: GPL-3.0-or-later
// loadDocument on arbitrary bytes (900-point data files). It never crashes;
// a well-formed document written and read again is the same document and
// the same text; a valid one evaluates under both tables, and the result
// keeps to the ranges of the rules.
#include "abipro2010/DocumentFile.h"
#include "abipro2010/Evaluation.h"
#include "abipro2010/ResultJson.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace zensoria::abipro2010;

namespace {

[[noreturn]] void fault(const char *what)
{
    std::fprintf(stderr, "fuzz_abipro2010_load: %s\n", what);
    std::abort();
}

void checkResult(const Result &r)
{
    if (!r.errors.empty())
        fault("a valid document gave input errors");
    if (const auto &s = r.blockOne.selection) {
        if (s->ei < 0 || s->ei > 600 || s->p < 0 || s->p > 660)
            fault("Block I out of range");
        if (s->underCourses > 7)
            fault("more than seven under-5 results admitted");
    }
    if (r.blockTwo.eii < 0 || r.blockTwo.eii > 300)
        fault("Block II out of range");
    if (r.passed != (r.blockOne.passed && r.blockTwo.passed) || r.passed != r.note.has_value())
        fault("passed, note and blocks disagree");
    if (!r.passed && r.reasons.empty())
        fault("failed without a reason");
    resultJson(r);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const LoadResult loaded = loadDocument(bytes);
    if (!loaded.document) {
        if (loaded.errors.empty())
            fault("no document and no error");
        return 0;
    }
    const std::string written = toJson(*loaded.document);
    const LoadResult again = loadDocument(written);
    if (!again.document || !(*again.document == *loaded.document))
        fault("written and read again differs");
    if (toJson(*again.document) != written)
        fault("the written text is not stable");
    if (again.errors != loaded.errors)
        fault("the errors changed with writing");
    if (loaded.valid()) {
        checkResult(evaluate(*loaded.document));
        checkResult(evaluate(
            convert(*loaded.document, loaded.document->rules == Rules::Bis2026 ? Rules::Ab2027 : Rules::Bis2026)));
    }
    return 0;
}
