// SPDX-License-Identifier: GPL-3.0-or-later
#include "abipro2010/JsonReader.h"

#include <QStringDecoder>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::abipro2010 {

namespace {

// Reads JSON by recursive descent: value() looks at one byte and hands over to the method for that
// kind of value, and objects and arrays call value() again for their contents. The methods share
// the cursor m_pos and return false as soon as something does not fit. The first message stays in
// m_error and the cursor stays at the failure, from which fail() works out line and column. So
// nothing may move m_pos once error() has been called. This limit bounds the recursion, and with
// it the stack used.
constexpr int kMaxDepth = 64;

class Parser {
public:
    // Keeps a pointer to the caller's bytes without copying them, so they must outlive the parser.
    explicit Parser(QByteArrayView bytes) : m_data(bytes.data()), m_size(bytes.size()) { }

    std::optional<JsonValue> document(QString *error)
    {
        if (m_size >= 3 && uchar(m_data[0]) == 0xEF && uchar(m_data[1]) == 0xBB && uchar(m_data[2]) == 0xBF)
            m_pos = 3;
        JsonValue v;
        skipSpace();
        if (!value(v, 0))
            return fail(error);
        skipSpace();
        if (m_pos != m_size) {
            m_error = u"nach dem Ende des JSON-Werts folgt noch Text"_s;
            return fail(error);
        }
        return v;
    }

private:
    std::optional<JsonValue> fail(QString *error) const
    {
        if (error) {
            // Line and column of the failing byte, counting from 1.
            qsizetype line = 1, column = 1;
            // Walks the input again from its start, which costs time only on failure and spares
            // the parser from counting lines as it reads.
            for (qsizetype i = 0; i < m_pos && i < m_size; ++i) {
                if (m_data[i] == '\n') {
                    ++line;
                    column = 1;
                } else if ((uchar(m_data[i]) & 0xC0) != 0x80) {
                    // UTF-8 continuation bytes (10xxxxxx) are left out, so the two bytes of "ü"
                    // advance the column by one.
                    ++column;
                }
            }
            *error = u"%1 (Zeile %2, Spalte %3)"_s.arg(m_error).arg(line).arg(column);
        }
        return std::nullopt;
    }

    // Returns false in every case, so that callers can write "return error(...)". A later message
    // does not replace the first one.
    bool error(const QString &text)
    {
        if (m_error.isEmpty())
            m_error = text;
        return false;
    }

    bool atEnd() const { return m_pos >= m_size; }
    // The '\0' at the end matches none of the characters the callers compare with, so they need no
    // end check of their own.
    char peek() const { return atEnd() ? '\0' : m_data[m_pos]; }

    void skipSpace()
    {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++m_pos;
    }

    // Moves the cursor only after the whole word has matched, so a misspelt word is reported at
    // its first letter. What follows is not checked here: in "truex" the caller meets the x and
    // refuses it.
    bool literal(const char *word)
    {
        qsizetype i = 0;
        for (; word[i]; ++i)
            if (m_pos + i >= m_size || m_data[m_pos + i] != word[i])
                return error(u"unerwartetes Zeichen"_s);
        m_pos += i;
        return true;
    }

    // Expects white space to be skipped already and `v` to be freshly constructed, since only the
    // fields of the type found are set; "false", for one, relies on the default of `boolean`. The
    // outermost value has depth 0, so one at depth 64 is still read and one at depth 65 is
    // refused.
    bool value(JsonValue &v, int depth)
    {
        if (depth > kMaxDepth)
            return error(u"zu tief geschachtelt"_s);
        if (atEnd())
            return error(u"unerwartetes Ende der Datei"_s);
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
            return error(u"unerwartetes Zeichen"_s);
        }
    }

    // Starts on the opening brace. Key and value are appended together once the value has been
    // read, which keeps `keys` and `items` the same length.
    bool object(JsonValue &v, int depth)
    {
        v.type = JsonValue::Type::Object;
        ++m_pos;
        skipSpace();
        // The empty object is handled before the loop, because after a comma a key must follow:
        // {"a":1,} is refused.
        if (peek() == '}') {
            ++m_pos;
            return true;
        }
        for (;;) {
            skipSpace();
            if (peek() != '"')
                return error(u"ein Schlüssel in Anführungszeichen erwartet"_s);
            QString key;
            if (!string(key))
                return false;
            skipSpace();
            if (peek() != ':')
                return error(u"„:“ erwartet"_s);
            ++m_pos;
            skipSpace();
            JsonValue member;
            if (!value(member, depth + 1))
                return false;
            v.keys.append(key);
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
            return error(u"„,“ oder „}“ erwartet"_s);
        }
    }

    // As with objects, a closing bracket is accepted only at once or after an element; in [1,]
    // value() meets the bracket and refuses it.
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
            return error(u"„,“ oder „]“ erwartet"_s);
        }
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // First checks the form and moves past it, then takes the text, and only for integers the
    // value. For 1.0 or 1e3 `integer` is false and intValue stays 0.
    bool number(JsonValue &v)
    {
        v.type = JsonValue::Type::Number;
        const qsizetype start = m_pos;
        bool integer = true;
        if (peek() == '-')
            ++m_pos;
        // After a leading 0 no further digit is taken, so in 012 the number ends at the 0 and the
        // caller refuses the 1.
        if (peek() == '0') {
            ++m_pos;
        } else if (isDigit(peek())) {
            while (isDigit(peek()))
                ++m_pos;
        } else {
            return error(u"ungültige Zahl"_s);
        }
        if (peek() == '.') {
            integer = false;
            ++m_pos;
            if (!isDigit(peek()))
                return error(u"ungültige Zahl"_s);
            while (isDigit(peek()))
                ++m_pos;
        }
        if (peek() == 'e' || peek() == 'E') {
            integer = false;
            ++m_pos;
            if (peek() == '+' || peek() == '-')
                ++m_pos;
            if (!isDigit(peek()))
                return error(u"ungültige Zahl"_s);
            while (isDigit(peek()))
                ++m_pos;
        }
        v.text = QString::fromLatin1(m_data + start, m_pos - start);
        v.integer = integer;
        if (integer) {
            // Digit by digit, so that a long number is "out of range", never undefined.
            const bool negative = m_data[start] == '-';
            long long value = 0;
            bool fits = true;
            for (qsizetype i = start + (negative ? 1 : 0); i < m_pos; ++i) {
                const int digit = m_data[i] - '0';
                // Tests before multiplying, as signed overflow is undefined. With
                // 922337203685477580 read so far, a digit 7 still fits and an 8 does not. The test
                // is on the magnitude, so -9223372036854775808 also counts as out of range.
                if (value > (std::numeric_limits<long long>::max() - digit) / 10) {
                    fits = false;
                    break;
                }
                value = value * 10 + digit;
            }
            v.inIntRange = fits;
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

    // Reads four hex digits into one UTF-16 unit, 0041 giving 0x41. The cursor moves only when all
    // four are valid, so an error points at the first digit.
    bool hex4(char16_t &unit)
    {
        if (m_pos + 4 > m_size)
            return error(u"unvollständige \\u-Folge"_s);
        int v = 0;
        for (int i = 0; i < 4; ++i) {
            const int d = hexDigit(m_data[m_pos + i]);
            if (d < 0)
                return error(u"ungültige \\u-Folge"_s);
            v = v * 16 + d;
        }
        m_pos += 4;
        unit = char16_t(v);
        return true;
    }

    // Collects plain bytes in `raw` and finished text in `decoded`; `out` is set only when the
    // closing quote is reached.
    bool string(QString &out)
    {
        ++m_pos;        // the opening quote
        QByteArray raw; // UTF-8 of the plain runs, decoded (and checked) at the end
        QString decoded;
        // Has to run before each escape and at the closing quote, so that plain text and escapes
        // keep their order. A run cannot be cut inside a character, since quote and backslash
        // bytes do not occur within a UTF-8 sequence; being stateless, the decoder reports an
        // incomplete sequence as an error.
        const auto flush = [&]() -> bool {
            if (raw.isEmpty())
                return true;
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString part = utf8.decode(raw);
            if (utf8.hasError())
                return error(u"der Text ist nicht in UTF-8 kodiert"_s);
            decoded += part;
            raw.clear();
            return true;
        };
        for (;;) {
            if (atEnd())
                return error(u"ein Text ist nicht abgeschlossen"_s);
            const char c = m_data[m_pos];
            if (c == '"') {
                if (!flush())
                    return false;
                ++m_pos;
                out = decoded;
                return true;
            }
            // Compared as unsigned, because where char is signed the bytes from 0x80 up would be
            // negative and be taken for control characters.
            if (uchar(c) < 0x20)
                return error(u"Steuerzeichen in einem Text"_s);
            if (c != '\\') {
                raw += c;
                ++m_pos;
                continue;
            }
            if (!flush())
                return false;
            ++m_pos;
            if (atEnd())
                return error(u"ein Text ist nicht abgeschlossen"_s);
            const char e = m_data[m_pos++];
            switch (e) {
            case '"':
                decoded += u'"';
                break;
            case '\\':
                decoded += u'\\';
                break;
            case '/':
                decoded += u'/';
                break;
            case 'b':
                decoded += u'\b';
                break;
            case 'f':
                decoded += u'\f';
                break;
            case 'n':
                decoded += u'\n';
                break;
            case 'r':
                decoded += u'\r';
                break;
            case 't':
                decoded += u'\t';
                break;
            case 'u': {
                char16_t high = 0;
                if (!hex4(high))
                    return false;
                if (QChar::isLowSurrogate(high))
                    return error(u"ungültige \\u-Folge"_s);
                if (QChar::isHighSurrogate(high)) {
                    char16_t low = 0;
                    if (m_pos + 1 >= m_size || m_data[m_pos] != '\\' || m_data[m_pos + 1] != 'u')
                        return error(u"ungültige \\u-Folge"_s);
                    m_pos += 2;
                    if (!hex4(low))
                        return false;
                    if (!QChar::isLowSurrogate(low))
                        return error(u"ungültige \\u-Folge"_s);
                    decoded += QChar(high);
                    decoded += QChar(low);
                } else {
                    decoded += QChar(high);
                }
                break;
            }
            default:
                // Steps back onto the character after the backslash, so that the reported column
                // points at it.
                --m_pos;
                return error(u"ungültige Escape-Folge"_s);
            }
        }
    }

    const char *m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
    QString m_error;
};

} // namespace

// The texts are copied into the returned value, so `bytes` need only live for the call.
std::optional<JsonValue> parseJson(QByteArrayView bytes, QString *error)
{
    return Parser(bytes).document(error);
}

} // namespace zensoria::abipro2010
