// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/DocumentEvaluation.h"
#include "classlist/ClassList.h"

#include <QString>
#include <QStringList>
#include <vector>

// A Kursliste as the class of a folder, for the command line and the class
// window alike: each pupil evaluated as the document it becomes, and the
// documents written as files into a folder.
namespace zensoria::batch {

// The table of the file at the path (at most classlist::kMaxTableSize bytes
// read); a file that cannot be read gives an unreadable import whose log
// says why.
classlist::ClassListImport readClassListFile(const QString &path);

// Every pupil of the table in the order of the table: a pupil with a
// document evaluated as that document under its file name, a refused pupil
// as a file that does not load (its reasons the errors).
std::vector<AbiPro2010Evaluation> evaluateClassList(const classlist::ClassListImport &table);

// Writes each pupil's document as `fileName` into the folder (made when it
// does not exist). Without `overwrite` nothing is written when one of the
// files exists already: `existing` names them. `errors` holds each file that
// could not be written; `written` the paths written.
struct DocumentsWritten {
    QStringList existing;
    QStringList errors;
    QStringList written;
};
DocumentsWritten writeClassListDocuments(
    const classlist::ClassListImport &table, const QString &folder, bool overwrite);

} // namespace zensoria::batch
