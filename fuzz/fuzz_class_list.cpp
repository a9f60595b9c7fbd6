// SPDX-License-Identifier: GPL-3.0-or-later
// readClassList on arbitrary bytes (a Kursliste). It never crashes; a table
// that is not readable gives no pupil; each pupil is a document that loads,
// under a file name of its own that every file system takes; and the
// documents read, written as a table and read again, are the same documents.
#include "abipro2010/DocumentFile.h"
#include "classlist/ClassList.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

using namespace zensoria;

namespace {

[[noreturn]] void fault(const char *what)
{
    std::fprintf(stderr, "fuzz_class_list: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const classlist::ClassListImport read = classlist::readClassList(bytes);
    if (read.log.empty())
        fault("nothing said");
    if (!read.readable && !(read.pupils.empty() && read.refused.empty()))
        fault("pupils of an unreadable table");
    std::set<std::string> names;
    std::vector<std::string> documents;
    for (const classlist::ImportedPupil &p : read.pupils) {
        if (!abipro2010::loadDocument(p.document).document)
            fault("a pupil's document does not load");
        if (p.fileName.size() < 6 || p.fileName.compare(p.fileName.size() - 5, 5, ".json") != 0)
            fault("a file name without .json");
        if (p.fileName.size() > 255)
            fault("a file name longer than Linux and macOS allow");
        if (!names.insert(p.fileName).second)
            fault("a file name twice");
        documents.push_back(p.document);
    }
    std::string error;
    const std::string table = classlist::writeClassList(documents, &error);
    if (!error.empty())
        fault("the documents read cannot be written");
    const classlist::ClassListImport again = classlist::readClassList(table);
    if (!again.refused.empty() || again.pupils.size() != read.pupils.size())
        fault("the table written is not read whole");
    for (std::size_t i = 0; i < documents.size(); ++i)
        if (again.pupils[i].document != documents[i])
            fault("written and read again differs");
    return 0;
}
