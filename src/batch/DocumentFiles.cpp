// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/DocumentFiles.h"

#include "abipro2010/HtmlReport.h"
#include "storage/FileAccess.h"

using namespace Qt::Literals::StringLiterals;

namespace zensoria::batch {

using namespace abipro2010;

// Carries documents between files and the core, which works on bytes alone. Reading opens the
// file, takes a bounded number of bytes, closes it and hands them to detectFormat or loadDocument.
// Writing first builds the complete text in memory and then passes it to writeNewFile.
std::string textBytes(const QString &text)
{
    const QByteArray bytes = pathToBytes(text);
    return std::string(bytes.constData(), size_t(bytes.size()));
}

std::optional<Rules> documentRulesOfFile(const QString &path)
{
    ExistingFile file(path);
    if (!file.open())
        return std::nullopt;
    const std::optional<QByteArray> data = file.read(qint64(kMaxFileSize) + 1);
    file.close();
    // An unreadable file and one that claims no format give the same answer here; loadDocumentFile
    // reports the former as an error.
    if (!data)
        return std::nullopt;
    return detectFormat(std::string_view(data->constData(), size_t(data->size())));
}

LoadResult loadDocumentFile(const QString &path)
{
    LoadResult result;
    ExistingFile file(path);
    if (!file.open()) {
        result.errors.push_back(textBytes(u"Die Datei „%1“ konnte nicht geöffnet werden."_s.arg(path)));
        return result;
    }
    // One byte more than allowed shows that the file is too large.
    const std::optional<QByteArray> data = file.read(qint64(kMaxFileSize) + 1);
    // close() stands first so that it runs even when the read failed; with the operands swapped,
    // || would skip it.
    if (!file.close() || !data) {
        result.errors.push_back(textBytes(u"Die Datei „%1“ konnte nicht gelesen werden."_s.arg(path)));
        return result;
    }
    return loadDocument(std::string_view(data->constData(), size_t(data->size())));
}

void saveDocument(const Document &document, const QString &path)
{
    // The view passed on does not own its bytes, so this string has to live until writeNewFile
    // returns.
    const std::string bytes = toJson(document);
    writeNewFile(path, QByteArrayView(bytes.data(), qsizetype(bytes.size())), u"Die Datei"_s);
}

void writeHtmlReport(const Document &document, const Result &result, const QString &path)
{
    const std::string bytes = htmlReport(document, result);
    writeNewFile(path, QByteArrayView(bytes.data(), qsizetype(bytes.size())), u"Die HTML-Seite"_s);
}

} // namespace zensoria::batch
