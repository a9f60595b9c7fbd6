// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/ClassListFiles.h"

#include "base/qt/Failure.h"
#include "base/qt/QtText.h"
#include "batch/DocumentFiles.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::batch {

using classlist::ClassListImport;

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
    std::vector<AbiPro2010Evaluation> out;
    out.reserve(table.pupils.size() + table.refused.size());
    auto pupil = table.pupils.begin();
    auto refused = table.refused.begin();
    while (pupil != table.pupils.end() || refused != table.refused.end()) {
        if (refused == table.refused.end() || (pupil != table.pupils.end() && pupil->line < refused->line)) {
            const std::string &bytes = pupil->document;
            out.push_back(evaluateAbiPro2010(base::toQString(pupil->fileName), bytes,
                documentRules(bytes).value_or(abipro2010::Rules::Bis2026), nullptr));
            ++pupil;
        } else {
            AbiPro2010Evaluation e;
            e.file = base::toQString(refused->fileName);
            e.rules = refused->rules.value_or(abipro2010::Rules::Bis2026);
            e.load.format = refused->rules;
            e.load.errors = refused->reasons;
            out.push_back(std::move(e));
            ++refused;
        }
    }
    return out;
}

DocumentsWritten writeClassListDocuments(const ClassListImport &table, const QString &folder, bool overwrite)
{
    DocumentsWritten out;
    const QDir dir(folder);
    if (!overwrite)
        for (const classlist::ImportedPupil &p : table.pupils)
            if (const QString path = dir.filePath(base::toQString(p.fileName)); QFileInfo::exists(path))
                out.existing.append(path);
    if (!out.existing.isEmpty())
        return out;
    if (!dir.exists() && !QDir().mkpath(folder)) {
        out.errors.append(u"Der Ordner „%1“ konnte nicht angelegt werden."_s.arg(folder));
        return out;
    }
    for (const classlist::ImportedPupil &p : table.pupils) {
        const QString path = dir.filePath(base::toQString(p.fileName));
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
