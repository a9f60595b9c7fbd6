// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <functional>
#include <optional>

namespace zensoria {

// The steps of every file access of the data file and the HTML report.
enum class FileStep { Open, Create, Read, Write, Commit, Close };

// Asked before each step; answering true makes the step fail as a disk would.
// Tests use it to walk every failure; the real calls behind it stay the same.
using FileFaultHook = std::function<bool(FileStep step, const QString &path)>;
void setFileFaultHook(FileFaultHook hook); // an empty hook removes it

// An existing file, opened for reading or for reading and writing (nothing
// is written through it then: it only shows that the file may be written).
// Opening never creates a file, and only a plain file opens (no folder, pipe
// or device).
class ExistingFile {
public:
    enum class Mode { Read, ReadWrite };
    explicit ExistingFile(QString path);
    bool open(Mode mode = Mode::Read);
    // At most `maxBytes` from the start; nothing when reading fails.
    std::optional<QByteArray> read(qint64 maxBytes);
    bool close();

private:
    QString m_path;
    QFile m_file;
};

// A file written anew through a temporary file beside it and an atomic
// rename: until commit() succeeds, an old file at the path stays as it was.
class NewFile {
public:
    explicit NewFile(QString path);
    bool create();
    bool write(QByteArrayView data);
    bool commit();
    // Why the failed step failed, in German.
    QString reason() const { return m_reason; }

private:
    bool fail(FileStep step);

    QString m_path;
    QSaveFile m_file;
    QString m_reason;
};

// create, write, commit; throws Failure "<what> „<path>“ konnte nicht
// gespeichert werden: <reason>" when a step fails.
void writeNewFile(const QString &path, QByteArrayView data, const QString &what);

} // namespace zensoria
