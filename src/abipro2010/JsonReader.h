// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zensoria::abipro2010 {

// A JSON value as the data file needs it: numbers keep whether they were
// written as integers ("12" but not "12.0" or "1.2e1"), objects keep their
// keys in order, duplicates included, so that the reader can name them.
struct JsonValue {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    bool integer = false;    // a number written as an integer literal
    bool inIntRange = false; // ... whose value fits `intValue`
    long long intValue = 0;
    QString text;                 // a string, or a number as written
    std::vector<JsonValue> items; // array elements, or object member values
    QStringList keys;             // object member keys, parallel to `items`
};

// Parses UTF-8 JSON (RFC 8259; a leading byte order mark is skipped).
// Nesting deeper than 64 levels is refused. On failure, `error` says what
// and where ("Zeile 3, Spalte 7").
std::optional<JsonValue> parseJson(QByteArrayView bytes, QString *error);

} // namespace zensoria::abipro2010
