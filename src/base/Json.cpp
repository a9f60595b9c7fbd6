// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Json.h"

#include "base/Utf8.h"

#include <limits>

namespace zensoria::base {

// Reads JSON text into a tree of JsonValue by recursive descent and writes strings, lists and
// optional values back as JSON text. parseJson makes one Parser per call, whose document() takes
// an optional byte order mark, exactly one value and then the end of the text. value() picks the
// reader by the first byte, and object() and array() call it again one level deeper. These readers
// share m_pos and m_error: the first failure sets the message, every caller then returns at once,
// and so m_pos still marks the place that fail() turns into a line and column. On the writing
// side, strings pass through appendJsonString.
const JsonValue *JsonValue::member(std::string_view key) const
{
    // Only objects fill `keys`, so the search on an array, number or text ends with nullptr. The
    // pointer leads into `items` and holds only as long as that vector is unchanged.
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key)
            return &items[i];
    return nullptr;
}

namespace {

// Bounds the recursion of value(), object() and array(), so that deeply nested input ends in an
// error instead of exhausting the stack.
constexpr int kMaxDepth = 64;

// One pass over one text. It does not own the bytes, which must outlive it; the resulting tree
// holds copies.
class Parser {
public:
    explicit Parser(std::string_view bytes) : m_data(bytes.data()), m_size(bytes.size()) { }

    std::optional<JsonValue> document(std::string *error)
    {
        if (m_size >= 3 && uchar(m_data[0]) == 0xEF && uchar(m_data[1]) == 0xBB && uchar(m_data[2]) == 0xBF)
            m_pos = 3;
        JsonValue v;
        skipSpace();
        if (!value(v, 0))
            return fail(error);
        skipSpace();
        // A second value or stray text fails here, and so does the rest of a word or number that
        // stopped early: "01" is read as 0, with the "1" left over.
        if (m_pos != m_size) {
            m_error = "nach dem Ende des JSON-Werts folgt noch Text";
            return fail(error);
        }
        return v;
    }

private:
    // char may be signed, and then a byte such as 0xEF would be negative and match none of the
    // constants it is compared with.
    static unsigned char uchar(char c) { return static_cast<unsigned char>(c); }

    std::optional<JsonValue> fail(std::string *error) const
    {
        if (error) {
            // Line and column of the failing byte, counting from 1.
            std::size_t line = 1, column = 1;
            for (std::size_t i = 0; i < m_pos && i < m_size; ++i) {
                if (m_data[i] == '\n') {
                    ++line;
                    // Continuation bytes (10xxxxxx) add no column, so "ä" counts once although it
                    // has two bytes.
                    column = 1;
                } else if ((uchar(m_data[i]) & 0xC0) != 0x80) {
                    ++column;
                }
            }
            *error = m_error + " (Zeile " + std::to_string(line) + ", Spalte " + std::to_string(column) + ")";
        }
        return std::nullopt;
    }

    // Returns false so that a reader can record the message and fail in one statement. A message
    // already set is kept.
    bool error(const char *text)
    {
        if (m_error.empty())
            m_error = text;
        return false;
    }

    bool atEnd() const { return m_pos >= m_size; }
    // The end of the text reads as '\0', which no reader accepts, so callers may compare the next
    // character without testing for the end first.
    char peek() const { return atEnd() ? '\0' : m_data[m_pos]; }

    void skipSpace()
    {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++m_pos;
    }

    // m_pos moves only when the whole word matches, so an error points at its first letter. What
    // follows the word is left to the caller: the "x" of "truex" fails there as an unexpected
    // continuation.
    bool literal(const char *word)
    {
        std::size_t i = 0;
        for (; word[i]; ++i)
            if (m_pos + i >= m_size || m_data[m_pos + i] != word[i])
                return error("unerwartetes Zeichen");
        m_pos += i;
        return true;
    }

    bool value(JsonValue &v, int depth)
    {
        // The outermost value has depth 0, so a value at depth 64 is still read and one at depth
        // 65 is refused.
        if (depth > kMaxDepth)
            return error("zu tief geschachtelt");
        if (atEnd())
            return error("unerwartetes Ende der Datei");
        switch (peek()) {
        case '{':
            return object(v, depth);
        case '[':
            return array(v, depth);
        case '"':
            v.type = JsonValue::Type::String;
            return string(v.text);
        case 't':
            v.type = JsonValue::Type::Bool;
            v.boolean = true;
            return literal("true");
        case 'f':
            v.type = JsonValue::Type::Bool;
            return literal("false");
        case 'n':
            v.type = JsonValue::Type::Null;
            return literal("null");
        default:
            if (peek() == '-' || (peek() >= '0' && peek() <= '9'))
                return number(v);
            return error("unerwartetes Zeichen");
        }
    }

    // Expects m_pos on the opening brace and leaves it behind the closing one.
    bool object(JsonValue &v, int depth)
    {
        v.type = JsonValue::Type::Object;
        ++m_pos;
        skipSpace();
        // The closing brace is accepted without a member only here, directly after the opening
        // one. After a comma the loop insists on a key, so {"a":1,} is refused.
        if (peek() == '}') {
            ++m_pos;
            return true;
        }
        for (;;) {
            skipSpace();
            if (peek() != '"')
                return error("ein Schlüssel in Anführungszeichen erwartet");
            std::string key;
            if (!string(key))
                return false;
            skipSpace();
            if (peek() != ':')
                return error("„:“ erwartet");
            ++m_pos;
            skipSpace();
            JsonValue member;
            if (!value(member, depth + 1))
                return false;
            // Key and value are added together, after the value has been read completely, so
            // `keys` and `items` stay the same length. A repeated key is added again, not
            // replaced.
            v.keys.push_back(std::move(key));
            v.items.push_back(std::move(member));
            skipSpace();
            if (peek() == ',') {
                ++m_pos;
                continue;
            }
            if (peek() == '}') {
                ++m_pos;
                return true;
            }
            return error("„,“ oder „}“ erwartet");
        }
    }

    // Works like object() but leaves `keys` empty. A comma before the closing bracket fails in
    // value(), which finds "]" where an element should start.
    bool array(JsonValue &v, int depth)
    {
        v.type = JsonValue::Type::Array;
        ++m_pos;
        skipSpace();
        if (peek() == ']') {
            ++m_pos;
            return true;
        }
        for (;;) {
            skipSpace();
            JsonValue item;
            if (!value(item, depth + 1))
                return false;
            v.items.push_back(std::move(item));
            skipSpace();
            if (peek() == ',') {
                ++m_pos;
                continue;
            }
            if (peek() == ']') {
                ++m_pos;
                return true;
            }
            return error("„,“ oder „]“ erwartet");
        }
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // Checks the JSON number syntax byte by byte and keeps the literal in `text`. Only literals
    // without fraction and exponent also get an intValue; for "1.5" or "1e3" `integer` is false
    // and `inIntRange` keeps its default of false.
    bool number(JsonValue &v)
    {
        v.type = JsonValue::Type::Number;
        const std::size_t start = m_pos;
        bool integer = true;
        if (peek() == '-')
            ++m_pos;
        // A leading zero stands alone: no further digits are taken after it.
        if (peek() == '0') {
            ++m_pos;
        } else if (isDigit(peek())) {
            while (isDigit(peek()))
                ++m_pos;
        } else {
            return error("ungültige Zahl");
        }
        if (peek() == '.') {
            integer = false;
            ++m_pos;
            if (!isDigit(peek()))
                return error("ungültige Zahl");
            while (isDigit(peek()))
                ++m_pos;
        }
        if (peek() == 'e' || peek() == 'E') {
            integer = false;
            ++m_pos;
            if (peek() == '+' || peek() == '-')
                ++m_pos;
            if (!isDigit(peek()))
                return error("ungültige Zahl");
            while (isDigit(peek()))
                ++m_pos;
        }
        v.text.assign(m_data + start, m_pos - start);
        v.integer = integer;
        if (integer) {
            // Digit by digit, so that a long number is "out of range", never undefined.
            const bool negative = m_data[start] == '-';
            long long value = 0;
            bool fits = true;
            for (std::size_t i = start + (negative ? 1 : 0); i < m_pos; ++i) {
                const int digit = m_data[i] - '0';
                // Tests before multiplying, because signed overflow is undefined. With the maximum
                // 9223372036854775807 and value 922337203685477580, a last digit 7 gives the limit
                // 922337203685477580 and passes; a digit 8 gives 922337203685477579 and stops.
                if (value > (std::numeric_limits<long long>::max() - digit) / 10) {
                    fits = false;
                    break;
                }
                value = value * 10 + digit;
            }
            v.inIntRange = fits;
            // A number out of range leaves 0 here, so readers must look at inIntRange before using
            // intValue; the written digits remain in `text`.
            v.intValue = fits ? (negative ? -value : value) : 0;
        }
        return true;
    }

    static int hexDigit(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    bool hex4(char32_t &unit)
    {
        if (m_pos + 4 > m_size)
            return error("unvollständige \\u-Folge");
        char32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const int d = hexDigit(m_data[m_pos + i]);
            if (d < 0)
                return error("ungültige \\u-Folge");
            v = v * 16 + char32_t(d);
        }
        m_pos += 4;
        unit = v;
        return true;
    }

    static bool isHighSurrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
    static bool isLowSurrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

    // Expects m_pos on the opening quote. Plain bytes are not copied one by one: they gather as a
    // run, which flush() checks and appends when an escape or the closing quote ends it. Both are
    // ASCII bytes, which never occur inside a multi-byte character, so a run cannot cut one in
    // half.
    bool string(std::string &out)
    {
        ++m_pos; // the opening quote
        out.clear();
        std::size_t run = m_pos; // the plain bytes since the last escape, checked as a whole
        const auto flush = [&]() -> bool {
            const std::string_view raw(m_data + run, m_pos - run);
            if (!isValidUtf8(raw))
                return error("der Text ist nicht in UTF-8 kodiert");
            out += raw;
            return true;
        };
        for (;;) {
            if (atEnd())
                return error("ein Text ist nicht abgeschlossen");
            const char c = m_data[m_pos];
            if (c == '"') {
                if (!flush())
                    return false;
                ++m_pos;
                return true;
            }
            if (uchar(c) < 0x20)
                return error("Steuerzeichen in einem Text");
            if (c != '\\') {
                ++m_pos;
                continue;
            }
            if (!flush())
                return false;
            ++m_pos;
            if (atEnd())
                return error("ein Text ist nicht abgeschlossen");
            const char e = m_data[m_pos++];
            switch (e) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                char32_t high = 0;
                if (!hex4(high))
                    return false;
                // A low surrogate without a high one before it names no character and has no UTF-8
                // form.
                if (isLowSurrogate(high))
                    return error("ungültige \\u-Folge");
                if (isHighSurrogate(high)) {
                    char32_t low = 0;
                    if (m_pos + 1 >= m_size || m_data[m_pos] != '\\' || m_data[m_pos + 1] != 'u')
                        return error("ungültige \\u-Folge");
                    m_pos += 2;
                    if (!hex4(low))
                        return false;
                    if (!isLowSurrogate(low))
                        return error("ungültige \\u-Folge");
                    appendUtf8(out, 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00));
                } else {
                    appendUtf8(out, high);
                }
                break;
            }
            default:
                // Steps back onto the unknown letter, so that the error points at it.
                --m_pos;
                return error("ungültige Escape-Folge");
            }
            // The next run starts behind the escape; otherwise its raw characters would be
            // appended too.
            run = m_pos;
        }
    }

    const char *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
    std::string m_error;
};

} // namespace

std::optional<JsonValue> parseJson(std::string_view bytes, std::string *error)
{
    return Parser(bytes).document(error);
}

// Appends to `out` without clearing it. Each round takes a plain run, one multi-byte character or
// one character to escape.
void appendJsonString(std::string &out, std::string_view text)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        // A run of printable ASCII but the quote and the backslash goes as it is.
        std::size_t plain = i;
        while (plain < text.size()) {
            const auto c = static_cast<unsigned char>(text[plain]);
            if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\')
                break;
            ++plain;
        }
        if (plain > i) {
            out.append(text.substr(i, plain - i));
            i = plain;
            continue;
        }
        const auto b = static_cast<unsigned char>(text[i]);
        if (b >= 0x80) {
            const Utf8Char c = decodeUtf8(text, i);
            if (c.valid)
                out.append(text.substr(i, c.length));
            else
                out += "\xEF\xBF\xBD";
            // For an invalid byte the length is 1, so each such byte becomes a replacement
            // character of its own and the loop still moves on.
            i += c.length;
            continue;
        }
        ++i;
        switch (b) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (b < 0x20) {
                out += "\\u00";
                out += kDigits[b >> 4];
                out += kDigits[b & 0xF];
            } else {
                out += char(b);
            }
        }
    }
    out += '"';
}

std::string jsonString(std::string_view text)
{
    std::string out;
    // Room for the text and its two quotes; escapes may still make the string grow.
    out.reserve(text.size() + 2);
    appendJsonString(out, text);
    return out;
}

// A missing text becomes a bare null, distinct from an empty text, which becomes "".
std::string jsonStringOrNull(const std::optional<std::string> &text)
{
    return text ? jsonString(*text) : std::string("null");
}

std::string jsonStringList(const std::vector<std::string> &texts)
{
    std::string out = "[";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            out += ',';
        appendJsonString(out, texts[i]);
    }
    return out + ']';
}

std::string jsonIntOrNull(const std::optional<int> &value)
{
    return value ? std::to_string(*value) : std::string("null");
}

} // namespace zensoria::base
