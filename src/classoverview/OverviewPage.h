// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "classoverview/ClassRow.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace zensoria::classoverview {

// A file left out before any evaluation (in a folder: not a data file by its
// name), with the reason in German.
struct SkippedFile {
    QString datei;
    QString grund;
};

// The class page (classtable::overviewPage, file names in the order of
// compareFileNames): the files skipped, if any, grouped by reason; then one
// section per rule set present with the counts (files, evaluated, passed,
// failed, not evaluable), mean and median grade, best and lowest total, the
// chart and the table of the files. UTF-8, every line ended by CR LF; no
// script and nothing outside the page; printable on A4.
QByteArray overviewPage(const QList<ClassRow> &rows, const QList<SkippedFile> &skipped);
// The page of a class with no file skipped.
QByteArray overviewPage(const QList<ClassRow> &rows);

} // namespace zensoria::classoverview
