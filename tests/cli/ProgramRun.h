// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built zensoria-auswertung, run as a black box: its exit status and
// both output streams, for the tests that include this header and define
// ZENSORIA_AUSWERTUNG as the program's path.

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace zensoria::testing {

struct ProgramRun {
    int exitCode = -1; // stays -1 when the program did not end normally
    QByteArray out;
    QByteArray err;
};

#ifdef ZENSORIA_AUSWERTUNG
// Runs the program in `workingDirectory`; its standard output goes to
// `outputFile` instead of `out` where one is given.
inline ProgramRun runAuswertung(
    const QStringList &arguments, const QString &workingDirectory, const QString &outputFile = {})
{
    QProcess p;
    p.setWorkingDirectory(workingDirectory);
    if (!outputFile.isEmpty())
        p.setStandardOutputFile(outputFile);
    p.start(QString::fromUtf8(ZENSORIA_AUSWERTUNG), arguments);
    ProgramRun r;
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}
#endif

// The bytes of a file the program wrote; empty when there is none.
inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The objects of the program's JSON lines, in their order.
inline QList<QJsonObject> jsonLines(const QByteArray &out)
{
    QList<QJsonObject> objects;
    for (const QByteArray &line : out.split('\n'))
        if (!line.isEmpty())
            objects.append(QJsonDocument::fromJson(line).object());
    return objects;
}

} // namespace zensoria::testing
