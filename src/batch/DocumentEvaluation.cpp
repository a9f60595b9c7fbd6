// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/DocumentEvaluation.h"

#include "base/qt/Failure.h"
#include "base/qt/FileAccess.h"
#include "base/qt/QtText.h"
#include "batch/DocumentFiles.h"

#include <algorithm>
#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::batch {

using namespace abipro2010;
using namespace mss840;

// Reads a data file once, settles from its content whether today's rules apply, and evaluates it
// if they do. DataFileReader hands back either the whole document or a view of the first bytes;
// evaluateAbiPro2010File passes the document on to evaluateAbiPro2010, which fills the outcome and
// can write the HTML report. The text and JSON functions at the end only render such an outcome.
std::optional<Rules> abiPro2010Rules(const QString &path)
{
    return documentRulesOfFile(path);
}

DataFileReader::Start DataFileReader::read(const QString &path)
{
    ExistingFile file(path);
    if (!file.open())
        return {};
    const qint64 got = file.readInto(m_record.data(), record::kSize);
    if (got < 0) {
        file.close();
        return {};
    }
    const std::string_view start(m_record.data(), size_t(got));
    Start out;
    // The first bytes decide nearly always: a record starts with a length
    // byte, never with "{".
    if (mayClaimFormat(start)) {
        // Read into the reader's own buffer, kept from file to file and never
        // cleared: a megabyte taken and cleared for each document cost more
        // than the document's evaluation, and more still on many threads.
        constexpr qint64 kBuffer = qint64(kMaxFileSize) + 1;
        if (!m_document)
            m_document.reset(new char[size_t(kBuffer)]);
        std::copy(start.begin(), start.end(), m_document.get());
        // A shorter read than asked for ended at the end of the file.
        const qint64 rest = got < record::kSize ? 0 : file.readInto(m_document.get() + got, kBuffer - got);
        if (rest >= 0) {
            const std::string_view bytes(m_document.get(), size_t(got + rest));
            out.rules = documentRules(bytes);
            if (out.rules)
                out.document = std::string(bytes); // no megabyte stays with a small document
        }
    }
    const bool closed = file.close();
    if (!out.rules && closed)
        out.record = QByteArrayView(start.data(), qsizetype(start.size()));
    return out;
}

AbiPro2010Evaluation evaluateAbiPro2010(
    const QString &path, std::string_view bytes, Rules rules, const QString *htmlPath)
{
    AbiPro2010Evaluation out;
    out.file = path;
    try {
        // Assigns only the base part, so the file name set above survives.
        static_cast<DocumentOutcome &>(out) = evaluateDocument(bytes, rules);
        if (htmlPath) {
            if (!out.result) {
                out.htmlError = u"die Datei enthält Eingabefehler."_s;
            } else {
                writeHtmlReport(*out.load.document, *out.result, *htmlPath);
                // Reached only when the write did not throw; after a throw the result stays and
                // htmlError says why.
                out.htmlWritten = true;
            }
        }
    } catch (const Failure &f) {
        out.htmlError = f.text();
    } catch (const std::exception &e) {
        out.htmlError = QString::fromLocal8Bit(e.what());
    }
    return out;
}

std::optional<AbiPro2010Evaluation> evaluateAbiPro2010File(const QString &path, const QString *htmlPath)
{
    DataFileReader reader;
    const DataFileReader::Start start = reader.read(path);
    if (!start.rules)
        return std::nullopt;
    return evaluateAbiPro2010(path, start.document, *start.rules, htmlPath);
}

QString abiPro2010Text(const AbiPro2010Evaluation &e)
{
    return base::toQString(documentText(textBytes(e.file), e));
}

QByteArray abiPro2010JsonLine(const AbiPro2010Evaluation &e)
{
    const std::string line = documentJsonLine(textBytes(e.file), e) + '\n';
    return QByteArray(line.data(), qsizetype(line.size()));
}

} // namespace zensoria::batch
