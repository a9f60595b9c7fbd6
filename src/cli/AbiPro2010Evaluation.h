// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "abipro2010/Document.h"
#include "abipro2010/DocumentFile.h"
#include "abipro2010/Evaluation.h"
#include "storage/Notendatensatz.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// zensoria-auswertung for documents of today's rules (the 900-point
// Gesamtqualifikation, up to 2026 and from 2027). Which rule set a file
// belongs to follows from its content alone.
namespace zensoria::cli {

// The table of rules the file at the path claims, or none: then it is a file
// of the 840-point rules (or no data file at all) and goes the old way.
std::optional<abipro2010::Rules> abiPro2010Rules(const QString &path);

// A data file read once for both questions: the rules its content calls for,
// and for a file of the 840-point rules what "Laden" reads of it, so that it
// is opened and read only once. The same answers as abiPro2010Rules() and
// the reading of "Laden" one after the other, the same checks and bounds.
// One reader per thread: `record` points into the reader's own buffer and
// holds until its next read.
class DataFileReader {
public:
    struct Start {
        std::optional<abipro2010::Rules> rules; // as abiPro2010Rules() gives them
        // Unless `rules`: the file's first bytes as "Laden" reads them (see
        // loadRecord), nothing when reading the file failed.
        std::optional<QByteArrayView> record;
    };
    Start read(const QString &path);

private:
    std::array<char, record::kSize> m_record;
    QByteArray m_document; // the whole file, when it may be a document
};

struct AbiPro2010Evaluation {
    QString file; // as given on the command line
    abipro2010::Rules rules = abipro2010::Rules::Bis2026;
    abipro2010::LoadResult load;
    std::optional<abipro2010::Result> result; // when the file loaded without errors
    bool htmlWritten = false;
    std::optional<QString> htmlError;

    // Whether the file counts as not evaluated for the exit status.
    bool failed() const { return !result.has_value(); }
};

// Loads, validates and evaluates the file; with a path, writes the HTML
// report of the result afterwards. Never throws.
AbiPro2010Evaluation evaluateAbiPro2010File(const QString &path, abipro2010::Rules rules, const QString *htmlPath);

// The text block and the JSON line of one file, as for the 840-point files:
// "datei", "regelwerk" ("mss2014", "mss2027"), then the members of the result
// object (or its "fehler").
QString abiPro2010Text(const AbiPro2010Evaluation &evaluation);
QByteArray abiPro2010JsonLine(const AbiPro2010Evaluation &evaluation);

// "--umwandeln ZIEL EIN AUS": whether the arguments ask for a conversion.
bool isConversionCall(const QStringList &arguments);
// Runs the conversion call; writes its messages to standard error and
// returns the exit status (0 done, 1 not loadable or not written, 2 wrong call).
int runConversion(const QStringList &arguments);

} // namespace zensoria::cli
