// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The one JSON reader and the one JSON writer of the program: UTF-8 in, UTF-8
// out, every string written with the same escapes, whatever the JSON is for
// (the lines of zensoria-auswertung, the documents, the web module).
namespace zensoria::base {

// A JSON value as the documents need it: numbers keep whether they were
// written as integers ("12" but not "12.0" or "1.2e1"), objects keep their
// keys in order, duplicates included, so that a reader can name them.
struct JsonValue {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    bool integer = false;    // a number written as an integer literal
    bool inIntRange = false; // ... whose value fits `intValue`
    long long intValue = 0;
    std::string text;              // a string (UTF-8), or a number as written
    std::vector<JsonValue> items;  // array elements, or object member values
    std::vector<std::string> keys; // object member keys, parallel to `items`

    // The first member of that key, or nullptr.
    const JsonValue *member(std::string_view key) const;
};

// Parses UTF-8 JSON (RFC 8259; a leading byte order mark is skipped, every
// other U+FEFF is a character like any other). Nesting deeper than 64 levels
// is refused. On failure, `error` says what and where ("Zeile 3, Spalte 7").
std::optional<JsonValue> parseJson(std::string_view bytes, std::string *error);

// A JSON string literal: quotes, backslashes and control characters escaped
// ("\b", "\f", "\n", "\r", "\t", else "\u001b"), everything else as its UTF-8
// bytes; a byte that is no UTF-8 (a file name's) becomes U+FFFD.
void appendJsonString(std::string &out, std::string_view text);
std::string jsonString(std::string_view text);
std::string jsonStringOrNull(const std::optional<std::string> &text);
std::string jsonStringList(const std::vector<std::string> &texts);
std::string jsonIntOrNull(const std::optional<int> &value);
inline std::string jsonBool(bool b)
{
    return b ? "true" : "false";
}

// Builds a compact object with its keys in the order they are added.
class JsonObject {
public:
    JsonObject &add(const char *key, const std::string &json)
    {
        if (!m_out.empty())
            m_out += ',';
        m_out += '"';
        m_out += key;
        m_out += "\":";
        m_out += json;
        return *this;
    }
    const std::string &members() const { return m_out; }
    std::string done() const { return '{' + m_out + '}'; }

private:
    std::string m_out;
};

} // namespace zensoria::base
