// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/FileAccess.h"

#include "sheet/Failure.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

namespace {

FileFaultHook &faultHook()
{
    static FileFaultHook hook;
    return hook;
}

bool injected(FileStep step, const QString &path)
{
    const FileFaultHook &hook = faultHook();
    return hook && hook(step, path);
}

} // namespace

void setFileFaultHook(FileFaultHook hook)
{
    faultHook() = std::move(hook);
}

ExistingFile::ExistingFile(QString path) : m_path(std::move(path)), m_file(m_path)
{
}

bool ExistingFile::open(Mode mode)
{
    if (injected(FileStep::Open, m_path))
        return false;
    // An empty name would make QFile complain on stderr; it names no file anyway.
    if (m_path.isEmpty())
        return false;
    // Only a plain file counts: opening a named pipe would wait for a writer
    // forever, and a device is no data file.
    if (!QFileInfo(m_path).isFile())
        return false;
    const QIODevice::OpenMode access = mode == Mode::Read ? QIODevice::ReadOnly : QIODevice::ReadWrite;
    return m_file.open(access | QIODevice::ExistingOnly);
}

std::optional<QByteArray> ExistingFile::read(qint64 maxBytes)
{
    if (injected(FileStep::Read, m_path))
        return std::nullopt;
    QByteArray data(maxBytes, '\0');
    qint64 got = 0;
    while (got < maxBytes) {
        const qint64 n = m_file.read(data.data() + got, maxBytes - got);
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        got += n;
    }
    data.truncate(got);
    return data;
}

bool ExistingFile::close()
{
    const bool fault = injected(FileStep::Close, m_path);
    m_file.close();
    return !fault;
}

NewFile::NewFile(QString path) : m_path(std::move(path)), m_file(m_path)
{
}

bool NewFile::fail(FileStep step)
{
    const QFileInfo info(m_path);
    if (m_path.isEmpty())
        m_reason = u"es ist kein Dateiname angegeben"_s;
    else if (info.isDir())
        m_reason = u"an dieser Stelle steht ein Ordner"_s;
    else if (info.exists() && !info.isFile())
        m_reason = u"an dieser Stelle steht keine gewöhnliche Datei"_s;
    else if (!info.absoluteDir().exists())
        m_reason = u"der Ordner „%1“ existiert nicht"_s.arg(QDir::toNativeSeparators(info.absolutePath()));
    else if (step == FileStep::Create && info.exists() && !info.isWritable())
        m_reason = u"die Datei ist schreibgeschützt"_s;
    else if (step == FileStep::Create)
        m_reason = u"die Datei lässt sich dort nicht anlegen"_s;
    else if (step == FileStep::Write)
        m_reason = u"beim Schreiben ist ein Fehler aufgetreten (Datenträger voll?)"_s;
    else
        m_reason = u"die neue Fassung ließ sich nicht an ihren Platz bringen"_s;
    if (step != FileStep::Commit)
        m_file.cancelWriting();
    return false;
}

bool NewFile::create()
{
    // The rename would put a plain file in place of a folder, a named pipe or
    // a device (as root even /dev/null): only a plain file or none is replaced.
    const QFileInfo info(m_path);
    if (injected(FileStep::Create, m_path) || m_path.isEmpty() || (info.exists() && !info.isFile()))
        return fail(FileStep::Create);
    if (!m_file.open(QIODevice::WriteOnly))
        return fail(FileStep::Create);
    return true;
}

bool NewFile::write(QByteArrayView data)
{
    if (injected(FileStep::Write, m_path))
        return fail(FileStep::Write);
    if (m_file.write(data.data(), data.size()) != data.size())
        return fail(FileStep::Write);
    return true;
}

bool NewFile::commit()
{
    if (injected(FileStep::Commit, m_path)) {
        m_file.cancelWriting();
        m_file.commit(); // drops the temporary file, leaves the old one alone
        return fail(FileStep::Commit);
    }
    if (!m_file.commit())
        return fail(FileStep::Commit);
    return true;
}

void writeNewFile(const QString &path, QByteArrayView data, const QString &what)
{
    NewFile file(path);
    if (file.create() && file.write(data) && file.commit())
        return;
    throw Failure(u"%1 „%2“ konnte nicht gespeichert werden: %3"_s.arg(what, path, file.reason()));
}

} // namespace zensoria
