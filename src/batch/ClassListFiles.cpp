// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/ClassListFiles.h"

#include "base/qt/Failure.h"
#include "base/qt/QtText.h"
#include "batch/ClassLines.h"
#include "batch/DocumentFiles.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::batch {

using classlist::ClassListImport;

// Carries a pupil table from a file to evaluated rows or to document files in a folder.
// readClassListFile() reports a read error in the log of an otherwise default import, so callers
// handle one return type. Its result feeds evaluateClassList() and writeClassListDocuments(),
// which do not depend on each other.
ClassListImport readClassListFile(const QString &path)
{
    const DocumentBytes read = readFileBytes(path, classlist::kMaxTableSize);
    if (!read.bytes) {
        ClassListImport failed;
        failed.log.push_back(read.error);
        return failed;
    }
    return classlist::readClassList(*read.bytes);
}

std::vector<AbiPro2010Evaluation> evaluateClassList(const ClassListImport &table)
{
    // The table's order and each pupil's outcome are the Qt-free core's
    // (as the web module has them); here only the file name becomes a QString.
    std::vector<AbiPro2010Evaluation> out;
    out.reserve(table.pupils.size() + table.refused.size());
    for (ClassListOutcome &pupil : classListOutcomes(table)) {
        AbiPro2010Evaluation e;
        // Assigns the base part alone, so the HTML fields of `e` keep their defaults. Only
        // `outcome` is moved from, which leaves `fileName` intact for the next line.
        static_cast<DocumentOutcome &>(e) = std::move(pupil.outcome);
        e.file = base::toQString(pupil.fileName);
        out.push_back(std::move(e));
    }
    return out;
}

DocumentsWritten writeClassListDocuments(const ClassListImport &table, const QString &folder, bool overwrite)
{
    DocumentsWritten out;
    const QDir dir(folder);
    // A link to nothing is there too: writing would follow it.
    if (!overwrite)
        for (const classlist::ImportedPupil &p : table.pupils)
            if (const QFileInfo file(dir.filePath(base::toQString(p.fileName))); file.exists() || file.isSymLink())
                out.existing.append(file.filePath());
    // The loop above runs to its end, so the caller gets every name in the way at once. In a
    // folder not made yet it finds none, hence the check can precede mkpath().
    if (!out.existing.isEmpty())
        return out;
    if (!dir.exists() && !QDir().mkpath(folder)) {
        out.errors.append(u"Der Ordner „%1“ konnte nicht angelegt werden."_s.arg(folder));
        return out;
    }
    for (const classlist::ImportedPupil &p : table.pupils) {
        const QString path = dir.filePath(base::toQString(p.fileName));
        // Caught per pupil, so one failure does not stop the rest: of three pupils with the second
        // failing, two paths are in `written` and one text in `errors`.
        try {
            writeDocumentBytes(p.document, path);
            out.written.append(path);
        } catch (const Failure &f) {
            out.errors.append(f.text());
        }
    }
    return out;
}

} // namespace zensoria::batch
