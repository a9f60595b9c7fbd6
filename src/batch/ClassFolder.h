// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// A class as a folder: which of its files are evaluated, the same for the
// class window and the command line.
namespace zensoria::batch {

// The folder's data files, by name: *.dat (840 points) and *.json, as paths
// inside the folder.
QStringList classFolderFiles(const QString &folder);
// The folder's other files, by name (without the folder): they are not
// evaluated, and the caller says so.
QStringList classFolderSkipped(const QString &folder);

} // namespace zensoria::batch
