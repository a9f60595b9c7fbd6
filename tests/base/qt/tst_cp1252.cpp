// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/qt/Cp1252.h"

#include <QtTest>
#include <cerrno>
#include <iconv.h>
#include <optional>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;

namespace {

// glibc's converter is the reference here, and only here.
class Iconv {
public:
    Iconv(const char *to, const char *from) : m_cd(iconv_open(to, from)) { }
    ~Iconv()
    {
        // iconv_open reports failure as the value -1 cast to iconv_t and not as null, so that one
        // value must not reach iconv_close.
        if (m_cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(m_cd);
    }
    bool ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // The converted bytes, or nothing when iconv refuses the input.
    std::optional<QByteArray> convert(QByteArray in)
    {
        // Null buffers put the descriptor back into its initial state, so an input refused in an
        // earlier call cannot affect this conversion.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        // The callers pass one character at a time, which gives one byte or four, so 16 bytes of
        // room are enough and a failure means a refused input, not a full buffer.
        QByteArray out(16, '\0');
        char *src = in.data();
        size_t srcLeft = size_t(in.size());
        char *dst = out.data();
        size_t dstLeft = size_t(out.size());
        if (iconv(m_cd, &src, &srcLeft, &dst, &dstLeft) == size_t(-1))
            return std::nullopt;
        // iconv counts dstLeft down as it writes. One character in UTF-32 leaves 12 of the 16
        // bytes unused, so the result is cut to 4.
        out.truncate(out.size() - qsizetype(dstLeft));
        return out;
    }

private:
    iconv_t m_cd;
};

// Lays out one code point as UTF-32LE, lowest byte first: U+20AC becomes AC 20 00 00. This is the
// form in which both tests exchange characters with iconv.
QByteArray utf32(char32_t c)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((c >> (8 * i)) & 0xFF);
    return b;
}

// The five bytes to which Windows-1252 assigns no character. Both tests against iconv treat them
// apart, because there the project's own rule counts and not the reference.
bool undefinedInCodePage(int byte)
{
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

} // namespace

class TestCp1252 : public QObject {
    Q_OBJECT
private slots:
    void everyByteDecodesAsIconvSays()
    {
        Iconv ref("UTF-32LE", "WINDOWS-1252");
        QVERIFY(ref.ok());
        for (int b = 0; b < 256; ++b) {
            const QByteArray byte(1, char(b));
            const QString ours = fromCp1252(byte);
            QCOMPARE(ours.size(), 1);
            const auto theirs = ref.convert(byte);
            if (undefinedInCodePage(b)) {
                // The code page leaves them open; they stand for the control
                // character of the same number so that no byte is lost.
                QCOMPARE(ours.at(0).unicode(), char16_t(b));
                continue;
            }
            QVERIFY2(theirs, qPrintable(u"iconv refuses byte %1"_s.arg(b, 2, 16)));
            QCOMPARE(*theirs, utf32(ours.at(0).unicode()));
        }
    }

    // Goes through the 16-bit range in the other direction. A character that iconv refuses must
    // come out as "?", which includes U+0080: byte 0x80 belongs to the euro sign, so only U+20AC
    // maps to it.
    void everyCharacterEncodesAsIconvSays()
    {
        Iconv ref("WINDOWS-1252", "UTF-32LE");
        QVERIFY(ref.ok());
        int mapped = 0;
        for (char32_t c = 0; c <= 0xFFFF; ++c) {
            // Surrogates are no characters by themselves, so the reference has no answer for them;
            // a lone one and a pair are rows of the table test below.
            if (c >= 0xD800 && c <= 0xDFFF)
                continue;
            const QChar ch{char16_t(c)};
            const QByteArray ours = toCp1252(QStringView(&ch, 1));
            QCOMPARE(ours.size(), 1);
            const auto theirs = ref.convert(utf32(c));
            if (c < 0x100 && undefinedInCodePage(int(c))) {
                QCOMPARE(uint8_t(ours[0]), uint8_t(c));
            } else if (theirs) {
                // Counts the characters that iconv accepts, so that a reference refusing too much
                // cannot let the test pass through the "?" branch.
                ++mapped;
                QVERIFY2(ours == *theirs, qPrintable(u"U+%1"_s.arg(uint(c), 4, 16, QLatin1Char('0'))));
            } else {
                QVERIFY2(ours == "?", qPrintable(u"U+%1"_s.arg(uint(c), 4, 16, QLatin1Char('0'))));
            }
        }
        // Every byte but the five open ones is the image of some character.
        QCOMPARE(mapped, 256 - 5);
    }

    void bytesSurviveDecodeAndEncode()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        QCOMPARE(toCp1252(fromCp1252(all)), all);
        // The comparison without decoding agrees with decoding, byte by byte.
        const QString decoded = fromCp1252(all);
        QVERIFY(equalsCp1252(decoded, all));
        // Equal content with a different length must not count as equal, whichever side is the
        // shorter one.
        QVERIFY(!equalsCp1252(decoded, all.first(255)));
        QVERIFY(!equalsCp1252(decoded.first(255), all));
        for (int b = 0; b < 256; ++b) {
            QByteArray other = all;
            // Flipping the lowest bit gives a different value at exactly one position, for
            // instance 0x41 becomes 0x40, so each position has to be compared for the loop to
            // pass.
            other[b] = char(b ^ 1);
            QVERIFY2(!equalsCp1252(decoded, other), qPrintable(QString::number(b)));
        }
    }

    void charactersOutsideTheCodePageBecomeQuestionMarks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("umlauts stay single bytes") << u"Prüfung für Ärzte"_s
                                                   << QByteArray("Pr\xfc"
                                                                 "fung f\xfc"
                                                                 "r \xc4"
                                                                 "rzte");
        QTest::newRow("euro sign") << u"5 €"_s << QByteArray("5 \x80");
        QTest::newRow("Greek") << u"Ωmega"_s << QByteArray("?mega");
        QTest::newRow("character beyond 16 bits is one") << QString::fromUtf8("a\xF0\x9F\x98\x80"
                                                                              "b")
                                                         << QByteArray("a?b");
        QTest::newRow("lone surrogate") << (u"x"_s + QChar(0xD800) + u"y"_s) << QByteArray("x?y");
    }
    void charactersOutsideTheCodePageBecomeQuestionMarks()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(toCp1252(text), bytes);
        // With a bound: the first bytes of the same, a pair still one "?".
        for (qsizetype max = 0; max <= bytes.size() + 1; ++max) {
            QByteArray bounded(max, '\0');
            bounded.truncate(toCp1252(text, bounded.data(), max));
            QCOMPARE(bounded, bytes.first(std::min(max, bytes.size())));
        }
    }
};

QTEST_GUILESS_MAIN(TestCp1252)
#include "tst_cp1252.moc"
