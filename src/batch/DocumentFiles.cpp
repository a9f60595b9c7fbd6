// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/DocumentFiles.h"

#include "abipro2010/HtmlReport.h"
#include "base/qt/FileAccess.h"

using namespace Qt::Literals::StringLiterals;

namespace zensoria::batch {

using namespace abipro2010;

// Moves whole files between the disk and the byte strings the core works on. Document and table
// reads share readFileBytes(), and loadDocumentFile() puts the parser behind it. Documents and
// report pages are built in memory first and then go through writeNewFile(). Read errors come back
// as values, whereas write errors leave as exceptions.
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
    // A file that cannot be read gives none, just like one that claims no rules; the caller cannot
    // tell the two apart here.
    if (!data)
        return std::nullopt;
    return detectFormat(std::string_view(data->constData(), size_t(data->size())));
}

DocumentBytes readDocumentFile(const QString &path)
{
    return readFileBytes(path, kMaxFileSize);
}

DocumentBytes readFileBytes(const QString &path, std::size_t limit)
{
    DocumentBytes out;
    ExistingFile file(path);
    if (!file.open()) {
        out.error = textBytes(u"Die Datei „%1“ konnte nicht geöffnet werden."_s.arg(path));
        return out;
    }
    // One byte more than allowed shows that the file is too large.
    const std::optional<QByteArray> data = file.read(qint64(limit) + 1);
    // close() stands first so that it runs even when the read failed; a failing close counts as a
    // read error too.
    if (!file.close() || !data) {
        out.error = textBytes(u"Die Datei „%1“ konnte nicht gelesen werden."_s.arg(path));
        return out;
    }
    // An empty file gives an empty string, not a missing one. Nor is excess length an error here:
    // with a limit of 10 up to 11 bytes come back, and whoever takes them must judge the size.
    out.bytes = std::string(data->constData(), size_t(data->size()));
    return out;
}

LoadResult loadDocumentFile(const QString &path)
{
    const DocumentBytes read = readDocumentFile(path);
    if (!read.bytes) {
        LoadResult result;
        result.errors.push_back(read.error);
        return result;
    }
    return loadDocument(*read.bytes);
}

void saveDocument(const Document &document, const QString &path)
{
    writeDocumentBytes(toJson(document), path);
}

void writeDocumentBytes(const std::string &bytes, const QString &path)
{
    writeNewFile(path, QByteArrayView(bytes.data(), qsizetype(bytes.size())), u"Die Datei"_s);
}

void writeHtmlReport(const Document &document, const Result &result, const QString &path)
{
    const std::string bytes = htmlReport(document, result);
    writeNewFile(path, QByteArrayView(bytes.data(), qsizetype(bytes.size())), u"Die HTML-Seite"_s);
}

} // namespace zensoria::batch
