// SPDX-License-Identifier: GPL-3.0-or-later
// The one number conversion: what counts as a number, and that the sheet's
// readers and the Change rule agree with it.

#include "SheetSnapshot.h"

#include "base/qt/Failure.h"
#include "base/qt/ScriptedDialogs.h"
#include "mss840/sheet/Notenblatt.h"
#include "mss840/sheet/NumberConversion.h"

#include <QtTest>
#include <limits>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::mss840;

namespace {
// Goes into the value column of every bad row. The three tests look at isNumber before they use
// value, so this number takes part in no comparison.
constexpr int32_t kNotANumber = std::numeric_limits<int32_t>::min() + 1; // a sentinel no case uses as value
}

// One table drives three tests: the free function parseNumber, Notenblatt::value on a field
// without a rule, and the rule of a point cell. A new row therefore runs against all three and has
// to hold for each of them.
class TestNumberConversion : public QObject {
    Q_OBJECT
private slots:
    void parseNumber_data();
    void parseNumber();
    // Qt Test finds the rows of a test by its name plus "_data", so each test that shares the
    // table needs a forwarding slot of its own.
    void valueReadsTheSameNumber_data() { parseNumber_data(); }
    void valueReadsTheSameNumber();
    void pointCellKeepsOnlyNumbersFrom0To15_data() { parseNumber_data(); }
    void pointCellKeepsOnlyNumbersFrom0To15();
};

void TestNumberConversion::parseNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<int>("value");

    // The casts to int match the declared type of the column; Qt Test stops on a row whose
    // streamed type differs from it.
    const auto ok = [](const char *tag, const QString &t, int32_t v) { QTest::newRow(tag) << t << true << int(v); };
    const auto bad = [](const char *tag, const QString &t) { QTest::newRow(tag) << t << false << int(kNotANumber); };

    // Decimal, as typed into a point cell.
    ok("0", u"0"_s, 0);
    ok("leading zero", u"05"_s, 5);
    ok("plus sign", u"+5"_s, 5);
    ok("one leading blank", u" 7"_s, 7);
    ok("many leading blanks", u"      12"_s, 12);
    ok("blank before sign", u" -3"_s, -3);
    ok("minus one", u"-1"_s, -1);
    ok("minus zero", u"-0"_s, 0);
    ok("plus zero", u"+0"_s, 0);
    ok("sixteen", u"16"_s, 16);
    // The length of the text must not decide: a limit on the digit count would refuse this 15.
    ok("many leading zeros", u"00000000000000000000015"_s, 15);
    ok("largest", u"2147483647"_s, 2147483647);
    // The decimal range is symmetric. -2147483648 would fit an int32_t but is refused below; only
    // the hexadecimal "$80000000" yields that value.
    ok("smallest", u"-2147483647"_s, -2147483647);
    ok("smallest with zeros", u"-0000000002147483647"_s, -2147483647);
    bad("one above largest", u"2147483648"_s);
    bad("one below smallest", u"-2147483648"_s);
    bad("eleven digits", u"99999999999"_s);
    // This is 2^64 + 5, so a 64-bit accumulator that wraps would return a plausible 5. The next
    // row does the same for 32 bits with 2^32 + 5.
    bad("wraps 64 bits", u"18446744073709551621"_s);
    bad("wraps 32 bits to 5", u"4294967301"_s);

    // Hexadecimal after "$".
    ok("hex F", u"$F"_s, 15);
    ok("hex lower a", u"$a"_s, 10);
    ok("hex mixed case", u"$fF"_s, 255);
    ok("hex 10", u"$10"_s, 16);
    ok("hex 0", u"$0"_s, 0);
    ok("hex blank before", u"  $F"_s, 15);
    // Leading zeros don't count here either: nine digits pass because the value fits 32 bits,
    // while "$100000000", also nine digits, needs a 33rd bit and fails.
    ok("hex nine digits of value one", u"$000000001"_s, 1);
    ok("hex many zeros", u"$00000000000000000000C"_s, 12);
    ok("hex largest positive", u"$7FFFFFFF"_s, 2147483647);
    // Eight hex digits are taken as the bit pattern of an int32_t, so 4294967295 becomes
    // 4294967295 - 4294967296 = -1.
    ok("hex eight F", u"$FFFFFFFF"_s, -1);
    ok("hex eight f", u"$ffffffff"_s, -1);
    ok("hex FFFFFFFE", u"$FFFFFFFE"_s, -2);
    ok("hex sign bit", u"$80000000"_s, std::numeric_limits<int32_t>::min());
    bad("hex 33 bits", u"$100000000"_s);
    bad("hex wraps 64 bits to F", u"$1000000000000000F"_s);
    bad("lone dollar", u"$"_s);
    bad("dollar blank", u"$ F"_s);
    bad("dollar dollar", u"$$F"_s);
    bad("minus before dollar", u"-$5"_s);
    bad("plus before dollar", u"+$5"_s);
    bad("minus after dollar", u"$-1"_s);
    bad("hex letter g", u"$g"_s);
    bad("hex trailing blank", u"$F "_s);
    bad("C style hex", u"0x10"_s);
    bad("digit then dollar", u"0$F"_s);
    bad("hex letters without dollar", u"F"_s);

    // Not a number at all.
    bad("empty", QString());
    bad("blank only", u" "_s);
    bad("blanks only", u"     "_s);
    bad("lone plus", u"+"_s);
    bad("lone minus", u"-"_s);
    bad("blank then sign", u"  -"_s);
    bad("plus minus", u"+-5"_s);
    bad("double minus", u"--1"_s);
    bad("sign then blank", u"- 5"_s);
    bad("trailing letter", u"5a"_s);
    bad("trailing blank", u"5 "_s);
    bad("inner blank", u"1 2"_s);
    // The plain blank U+0020 is the one character skipped in front. A general whitespace trim
    // would let the tab, newline, no-break and ideographic space rows through.
    bad("leading tab", u"\t5"_s);
    bad("trailing tab", u"5\t"_s);
    bad("leading newline", u"\n5"_s);
    bad("trailing newline", u"5\n"_s);
    bad("no-break space", u"\u00A05"_s);
    bad("ideographic space", u"\u30005"_s);
    bad("decimal point", u"1.0"_s);
    bad("decimal comma", u"1,0"_s);
    bad("exponent", u"1e1"_s);
    // Digits are the ASCII ones. QChar::isDigit also accepts digits of other scripts, so a
    // conversion built on it would fail this row and several below.
    bad("fullwidth five", u"\uFF15"_s);
    bad("fullwidth after digit", u"1\uFF15"_s);
    bad("arabic-indic one", u"\u0661"_s);
    bad("devanagari five", u"\u096B"_s);
    bad("superscript two", u"\u00B2"_s);
    bad("roman twelve", u"\u216B"_s);
    // Takes two UTF-16 units, so code that looks at single units meets a surrogate pair here.
    bad("mathematical bold five", QString::fromUtf16(u"\U0001D7D3"));
    bad("fullwidth hex digit", u"$\uFF26"_s);
    // The explicit length 2 keeps the NUL in the string. Without it fromUtf16 would stop there and
    // deliver "1", which is a number.
    bad("embedded NUL", QString::fromUtf16(u"1\u0000", 2));
    bad("letter", u"x"_s);
}

void TestNumberConversion::parseNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(int, value);
    // Needs the full qualification: inside the class the bare name finds the test slot, which
    // takes no argument.
    const std::optional<int32_t> got = zensoria::mss840::parseNumber(text);
    QCOMPARE(got.has_value(), isNumber);
    if (isNumber)
        QCOMPARE(*got, value);
}

// Every reader of a field goes through the same conversion; a text that is not
// a number ends the reader with a failure instead of a made-up value.
void TestNumberConversion::valueReadsTheSameNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(int, value);
    ScriptedDialogs dialogs;
    Notenblatt sheet(dialogs);
    sheet.setText(u"EADD"_s, text); // a field without a rule keeps any text
    // Shows that the field kept the text unchanged, so that the check below judges the reader and
    // not a rule that replaced the input.
    QCOMPARE(sheet.text(u"EADD"_s), text);
    if (isNumber) {
        QCOMPARE(sheet.value(u"EADD"_s), value);
    } else {
        QVERIFY_THROWS_EXCEPTION(Failure, sheet.value(u"EADD"_s));
    }
}

// The rule of a point cell and the conversion agree: a number from 0 to 15
// stays exactly as typed, everything else becomes "0".
void TestNumberConversion::pointCellKeepsOnlyNumbersFrom0To15()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(int, value);
    ScriptedDialogs dialogs;
    Notenblatt sheet(dialogs);
    sheet.setChecked(u"BFalschaus"_s, true);
    const QString cell = u"EGK4_12_1"_s;
    // Starts from a 9 so that a fallback to "0" can be told from a cell that ignored the new text.
    sheet.setText(cell, u"9"_s);
    sheet.setText(cell, text);
    // Judged by value but kept as text: " 7" stays " 7" and reads 7, "$F" stays and reads 15,
    // while "16", "-1" and "5a" all turn into "0".
    const bool keeps = isNumber && value >= 0 && value <= 15;
    QCOMPARE(sheet.text(cell), keeps ? text : u"0"_s);
    QCOMPARE(sheet.value(cell), keeps ? value : 0);
}

QTEST_GUILESS_MAIN(TestNumberConversion)
#include "tst_number_conversion.moc"
