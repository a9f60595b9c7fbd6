// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace zensoria {

// Windows-1252, the code page of every file this program writes. All 256
// bytes decode; the five bytes the code page leaves undefined (81, 8D, 8F, 90,
// 9D) stand for the control characters of the same number, so every byte
// string survives decoding and encoding unchanged.
QString fromCp1252(QByteArrayView bytes);
// One byte per character; a character the code page cannot hold becomes "?".
QByteArray toCp1252(QStringView text);
// The same into `out`, at most `max` bytes: the number of bytes written.
qsizetype toCp1252(QStringView text, char *out, qsizetype max);
// Whether fromCp1252(bytes) is `text`, without building it.
bool equalsCp1252(QStringView text, QByteArrayView bytes);

} // namespace zensoria
