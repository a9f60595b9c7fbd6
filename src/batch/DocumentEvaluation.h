// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "abipro2010/Document.h"
#include "batch/DocumentLines.h"
#include "mss840/storage/Notendatensatz.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <string>

// A data file of either rule set read once, and a document of today's rules
// evaluated from what was read (the 900-point Gesamtqualifikation, up to 2026
// and from 2027). Which rule set a file belongs to follows from its content
// alone, by the one decision documentRules().
namespace zensoria::batch {

// The table of rules the file at the path claims, or none: then it is a file
// of the 840-point rules (or no data file at all) and goes the old way.
std::optional<abipro2010::Rules> abiPro2010Rules(const QString &path);

// A data file read once for both questions: the rules its content calls for,
// and then either the document's bytes or, for a file of the 840-point rules,
// what "Laden" reads of it. The same answers as abiPro2010Rules() and the
// reading of "Laden" one after the other, the same checks and bounds. One
// reader per thread: `record` points into the reader's own buffer and holds
// until its next read.
class DataFileReader {
public:
    struct Start {
        std::optional<abipro2010::Rules> rules; // as abiPro2010Rules() gives them
        // With `rules`: the file's bytes (at most one more than a document may hold).
        std::string document;
        // Unless `rules`: the file's first bytes as "Laden" reads them (see
        // loadRecord), nothing when reading the file failed.
        std::optional<QByteArrayView> record;
    };
    Start read(const QString &path);

private:
    std::array<char, mss840::record::kSize> m_record;
    std::unique_ptr<char[]> m_document; // room for a document's bytes, once one was read
};

struct AbiPro2010Evaluation : DocumentOutcome {
    QString file; // as given on the command line
    bool htmlWritten = false;
    std::optional<QString> htmlError;
};

// Evaluates the document read as `bytes`; with a path, writes the HTML report
// of the result afterwards. Never throws.
AbiPro2010Evaluation evaluateAbiPro2010(
    const QString &path, std::string_view bytes, abipro2010::Rules rules, const QString *htmlPath);

// The file at the path read once and evaluated when it is a document of
// today's rules; nothing when it is none.
std::optional<AbiPro2010Evaluation> evaluateAbiPro2010File(const QString &path, const QString *htmlPath = nullptr);

// The text block and the JSON line of one file (documentText(),
// documentJsonLine() with the file name's bytes), the line with its newline.
QString abiPro2010Text(const AbiPro2010Evaluation &evaluation);
QByteArray abiPro2010JsonLine(const AbiPro2010Evaluation &evaluation);

} // namespace zensoria::batch
