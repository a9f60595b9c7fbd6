// SPDX-License-Identifier: GPL-3.0-or-later
// The base's one JSON writer and reader, and the one masking for the
// terminal: what a user can put into a name comes back as it was, and
// nothing of it steers the terminal.

#include "base/Json.h"
#include "base/RuleSet.h"
#include "base/Text.h"
#include "base/VisibleText.h"

#include <QtTest>

#include <string>

using namespace zensoria::base;

namespace {

QByteArray bytes(const std::string &text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

std::string text(const QByteArray &bytes)
{
    return std::string(bytes.constData(), size_t(bytes.size()));
}

} // namespace

class TestBase : public QObject {
    Q_OBJECT
private slots:
    // The escapes of the one writer, for every JSON the program writes.
    void jsonWriter_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("plain and umlauts") << QByteArray("Jürgen €") << QByteArray("\"Jürgen €\"");
        QTest::newRow("quote, backslash, slash") << QByteArray("a\"b\\c/d") << QByteArray("\"a\\\"b\\\\c/d\"");
        QTest::newRow("short escapes") << QByteArray("\b\f\n\r\t") << QByteArray("\"\\b\\f\\n\\r\\t\"");
        QTest::newRow("other controls") << QByteArray("\x01\x1b\x1f", 3) << QByteArray("\"\\u0001\\u001b\\u001f\"");
        QTest::newRow("NUL") << QByteArray("a\0b", 3) << QByteArray("\"a\\u0000b\"");
        QTest::newRow("DEL as it is") << QByteArray("\x7f") << QByteArray("\"\x7f\"");
        QTest::newRow("a byte that is no UTF-8") << QByteArray("dat\xff.dat") << QByteArray("\"dat\xEF\xBF\xBD.dat\"");
        QTest::newRow("a cut sequence") << QByteArray("x\xE2\x82") << QByteArray("\"x\xEF\xBF\xBD\xEF\xBF\xBD\"");
        QTest::newRow("an encoded surrogate")
            << QByteArray("\xED\xA0\x80") << QByteArray("\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"");
        QTest::newRow("astral") << QByteArray("\xF0\x9F\x98\x80") << QByteArray("\"\xF0\x9F\x98\x80\"");
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF"
                                                       "A")
                                         << QByteArray("\"\xEF\xBB\xBF"
                                                       "A\"");
    }
    void jsonWriter()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, json);
        QCOMPARE(bytes(jsonString(::text(text))), json);
    }

    // Whatever valid text is written reads back as the same text: also a
    // U+FEFF at the start of a string or after an escape.
    void writtenReadsBack_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("BOM first") << QByteArray("\xEF\xBB\xBF"
                                                 "A");
        QTest::newRow("BOM after an escape") << QByteArray("a\n\xEF\xBB\xBF"
                                                           "b");
        QTest::newRow("BOM last") << QByteArray("A\xEF\xBB\xBF");
        QTest::newRow("two BOMs") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF");
        QTest::newRow("controls and astral") << QByteArray("\x01\t\"\\\xF0\x9F\x98\x80\x7f");
        QTest::newRow("empty") << QByteArray();
    }
    void writtenReadsBack()
    {
        QFETCH(QByteArray, text);
        const std::string json = "[" + jsonString(::text(text)) + "]";
        std::string error;
        const std::optional<JsonValue> v = parseJson(json, &error);
        QVERIFY2(v, error.c_str());
        QCOMPARE(v->items.size(), size_t(1));
        QCOMPARE(bytes(v->items.front().text), text);
    }

    // A byte order mark in front of the text is skipped; one inside a key is a character of the key.
    void byteOrderMarkIsNoPartOfAKey()
    {
        const std::optional<JsonValue> v = parseJson("\xEF\xBB\xBF{\"\xEF\xBB\xBF"
                                                     "format\":1}",
            nullptr);
        QVERIFY(v);
        QVERIFY(!v->member("format"));
        QVERIFY(v->member("\xEF\xBB\xBF"
                          "format"));
    }

    // Every control and every invisible character that reorders, hides or
    // breaks text is shown escaped; everything else as it is.
    void visibleText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("plain") << QByteArray("Anna Müller 李") << QByteArray("Anna Müller 李");
        QTest::newRow("line breaks and tab") << QByteArray("a\nb\rc\td") << QByteArray("a\\nb\\rc\\td");
        QTest::newRow("escape sequence and bell")
            << QByteArray("\x1b[2J\x1b]0;T\x07") << QByteArray("\\x1b[2J\\x1b]0;T\\x07");
        QTest::newRow("C1 control") << QByteArray("\xC2\x85") << QByteArray("\\x85");
        QTest::newRow("a byte that is no UTF-8") << QByteArray("r\xff.dat") << QByteArray("r\\xff.dat");
        QTest::newRow("soft hyphen") << QByteArray("a\xC2\xAD"
                                                   "b")
                                     << QByteArray("a\\u00adb");
        QTest::newRow("Arabic letter mark") << QByteArray("a\xD8\x9C"
                                                          "b")
                                            << QByteArray("a\\u061cb");
        QTest::newRow("Mongolian vowel separator") << QByteArray("a\xE1\xA0\x8E"
                                                                 "b")
                                                   << QByteArray("a\\u180eb");
        QTest::newRow("right-to-left override") << QByteArray("\xE2\x80\xAE") << QByteArray("\\u202e");
        QTest::newRow("line separator") << QByteArray("\xE2\x80\xA8") << QByteArray("\\u2028");
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF") << QByteArray("\\ufeff");
        QTest::newRow("astral") << QByteArray("\xF0\x9F\x98\x80") << QByteArray("\xF0\x9F\x98\x80");
    }
    void visibleText()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, shown);
        QCOMPARE(bytes(zensoria::base::visibleText(::text(text))), shown);
    }

    void shortenedKeepsCharactersWhole()
    {
        QCOMPARE(bytes(shortened("äöü", 2)), QByteArray("äö…"));
        QCOMPARE(bytes(shortened("äöü", 3)), QByteArray("äöü"));
        QCOMPARE(bytes(shortened("", 0)), QByteArray());
    }

    // Every key names its own rule set, and only the three keys name one: a
    // near miss (another case, a trailing space, the format's name) is none.
    void ruleSetKeys()
    {
        for (const RuleSet r : kRuleSets)
            QVERIFY(ruleSetFromKey(ruleSetKey(r)) == r);
        QCOMPARE(QByteArray(ruleSetKey(RuleSet::Mss840).data()), QByteArray("mss840"));
        QCOMPARE(ruleSetMaximum(RuleSet::Mss840), 840);
        QCOMPARE(ruleSetMaximum(RuleSet::Mss2027), 900);
        for (const char *key : {"", "MSS840", "mss840 ", "mss900", "zensoria-mss2014"})
            QVERIFY2(!ruleSetFromKey(key), key);
    }
};

QTEST_GUILESS_MAIN(TestBase)
#include "tst_base.moc"
