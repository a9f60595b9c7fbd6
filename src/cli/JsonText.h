// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>
#include <QStringView>

namespace zensoria::cli {

// A JSON string literal, quotes included, exactly as Qt's own JSON writer
// (QJsonDocument, compact) writes it: UTF-8, with the same escapes.
void appendJsonString(QByteArray &out, QStringView text);
// A JSON array of strings, as the compact writer writes it.
void appendJsonStringArray(QByteArray &out, const QStringList &texts);

} // namespace zensoria::cli
