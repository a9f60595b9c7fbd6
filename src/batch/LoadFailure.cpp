// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/LoadFailure.h"

#include "abipro2010/DocumentFile.h"
#include "base/qt/FileAccess.h"
#include "mss840/storage/Notendatensatz.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::batch {

using namespace mss840;

namespace {

QString bytes(qint64 n)
{
    return n == 1 ? u"1 Byte"_s : u"%1 Bytes"_s.arg(n);
}

// A JSON object begins with "{" (the one test of the documents' loader); a
// record begins with a length byte of at most 30.
bool looksLikeJson(QByteArrayView start)
{
    return abipro2010::fileStart(std::string_view(start.data(), size_t(start.size())))
        == abipro2010::FileStart::JsonObject;
}

} // namespace

QString dataFileLoadFailure(const QString &path, std::optional<QByteArrayView> start)
{
    const QString lead = u"Die Datei konnte nicht geladen werden: "_s;
    // A path that cannot be looked at is told by the read below, with the
    // system's cause (no such file, no permission for its folder ...).
    switch (fileKind(path)) {
    case FileKind::Directory:
        return lead + u"das ist ein Ordner."_s;
    case FileKind::Other:
        return lead + u"das ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket."_s;
    case FileKind::Missing:
    case FileKind::Regular:
        break;
    }
    std::optional<QByteArray> read;
    if (!start) {
        QString reason;
        read = readRegularFile(path, record::kSize, Oversize::ReadStart, &reason);
        if (!read)
            return lead + (reason.isEmpty() ? u"sie lässt sich nicht lesen"_s : reason) + u'.';
        start = QByteArrayView(*read);
    }
    if (start->isEmpty())
        return lead + u"sie ist leer; eine Datendatei hat %1."_s.arg(bytes(record::kSize));
    if (looksLikeJson(*start))
        return lead
            + u"sie ist eine JSON-Datei, aber kein Dokument von Zensoria (dazu fehlt „format“: "
              "„zensoria-mss2014“ oder „zensoria-mss2027“)."_s;
    if (start->size() < record::kSize)
        return lead + u"sie ist %1 groß; eine Datendatei hat %2."_s.arg(bytes(start->size()), bytes(record::kSize));
    // "Laden" reads the first 424 bytes of a longer file; its full size is
    // only named.
    const qint64 size = QFileInfo(path).size();
    if (size > record::kSize)
        return lead
            + u"sie ist %1 groß und keine Datendatei von Zensoria (eine Datendatei hat %2)."_s.arg(
                bytes(size), bytes(record::kSize));
    return lead + u"sie hat die Größe einer Datendatei, aber ihr Inhalt stammt nicht von Zensoria."_s;
}

} // namespace zensoria::batch
