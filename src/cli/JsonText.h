// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>
#include <QStringView>

namespace zensoria::cli {

// A JSON string literal, quotes included, from the base's one JSON writer
// (base::appendJsonString): UTF-8, the same escapes for every JSON the
// program writes; a file name's byte that is no UTF-8 shows as U+FFFD.
void appendJsonString(QByteArray &out, QStringView text);
// A JSON array of strings, as the compact writer writes it.
void appendJsonStringArray(QByteArray &out, const QStringList &texts);

} // namespace zensoria::cli
