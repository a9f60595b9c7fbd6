// The one number conversion: what counts as a number, and that the sheet's
// readers and the Change rule agree with it.

#include "SheetSnapshot.h"

#include "sheet/Failure.h"
#include "sheet/Notenblatt.h"
#include "sheet/ScriptedDialogs.h"
#include "sheet/Zahl.h"

#include <QtTest>
#include <limits>

using namespace zensoria;

namespace {
constexpr int32_t kNotANumber = std::numeric_limits<int32_t>::min() + 1; // a sentinel no case uses as value
}

// One table of texts drives all three tests, so a row added for the conversion is also tried
// through a sheet field and a point cell.
class TestZahl : public QObject {
    Q_OBJECT
private slots:
    void parseNumber_data();
    void parseNumber();
    // Qt Test finds the rows of a slot by its name plus "_data", so each test needs its own data
    // slot, and these forward to the shared table.
    void valueReadsTheSameNumber_data() { parseNumber_data(); }
    void valueReadsTheSameNumber();
    void pointCellKeepsOnlyNumbersFrom0To15_data() { parseNumber_data(); }
    void pointCellKeepsOnlyNumbersFrom0To15();
};

void TestZahl::parseNumber_data()
{
    // The two row helpers below stream their values in this column order, and QFETCH later asks
    // for the same names and types.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<int>("value");

    const auto ok = [](const char *tag, const QString &t, int32_t v) { QTest::newRow(tag) << t << true << int(v); };
    // The value in a refused row is a filler: the tests look at isNumber before they use it.
    const auto bad = [](const char *tag, const QString &t) { QTest::newRow(tag) << t << false << int(kNotANumber); };

    // Decimal, as typed into a point cell.
    ok("0", QStringLiteral("0"), 0);
    ok("leading zero", QStringLiteral("05"), 5);
    ok("plus sign", QStringLiteral("+5"), 5);
    ok("one leading blank", QStringLiteral(" 7"), 7);
    ok("many leading blanks", QStringLiteral("      12"), 12);
    ok("blank before sign", QStringLiteral(" -3"), -3);
    ok("minus one", QStringLiteral("-1"), -1);
    ok("minus zero", QStringLiteral("-0"), 0);
    ok("plus zero", QStringLiteral("+0"), 0);
    ok("sixteen", QStringLiteral("16"), 16);
    // Length alone must not refuse a text: these 23 digits still mean 15.
    ok("many leading zeros", QStringLiteral("00000000000000000000015"), 15);
    ok("largest", QStringLiteral("2147483647"), 2147483647);
    ok("smallest", QStringLiteral("-2147483647"), -2147483647);
    ok("smallest with zeros", QStringLiteral("-0000000002147483647"), -2147483647);
    bad("one above largest", QStringLiteral("2147483648"));
    // Decimal stops at -2147483647 although int32_t reaches one lower; that last value is accepted
    // in hexadecimal, as $80000000 below.
    bad("one below smallest", QStringLiteral("-2147483648"));
    bad("eleven digits", QStringLiteral("99999999999"));
    // This is 2^64 + 5, so an unchecked 64-bit accumulator would wrap round to a harmless looking
    // 5.
    bad("wraps 64 bits", QStringLiteral("18446744073709551621"));
    // This is 2^32 + 5, which would turn into 5 if a wider result were cut to 32 bits without a
    // range check.
    bad("wraps 32 bits to 5", QStringLiteral("4294967301"));

    // Hexadecimal after "$".
    ok("hex F", QStringLiteral("$F"), 15);
    ok("hex lower a", QStringLiteral("$a"), 10);
    ok("hex mixed case", QStringLiteral("$fF"), 255);
    ok("hex 10", QStringLiteral("$10"), 16);
    ok("hex 0", QStringLiteral("$0"), 0);
    ok("hex blank before", QStringLiteral("  $F"), 15);
    ok("hex nine digits of value one", QStringLiteral("$000000001"), 1);
    ok("hex many zeros", QStringLiteral("$00000000000000000000C"), 12);
    ok("hex largest positive", QStringLiteral("$7FFFFFFF"), 2147483647);
    // Hexadecimal gives the 32-bit pattern, read as two's complement: 4294967295 - 4294967296 =
    // -1. Eight significant digits are therefore fine, while a 33rd bit is refused.
    ok("hex eight F", QStringLiteral("$FFFFFFFF"), -1);
    ok("hex eight f", QStringLiteral("$ffffffff"), -1);
    ok("hex FFFFFFFE", QStringLiteral("$FFFFFFFE"), -2);
    ok("hex sign bit", QStringLiteral("$80000000"), std::numeric_limits<int32_t>::min());
    bad("hex 33 bits", QStringLiteral("$100000000"));
    bad("hex wraps 64 bits to F", QStringLiteral("$1000000000000000F"));
    bad("lone dollar", QStringLiteral("$"));
    bad("dollar blank", QStringLiteral("$ F"));
    bad("dollar dollar", QStringLiteral("$$F"));
    bad("minus before dollar", QStringLiteral("-$5"));
    bad("plus before dollar", QStringLiteral("+$5"));
    bad("minus after dollar", QStringLiteral("$-1"));
    bad("hex letter g", QStringLiteral("$g"));
    bad("hex trailing blank", QStringLiteral("$F "));
    bad("C style hex", QStringLiteral("0x10"));
    bad("digit then dollar", QStringLiteral("0$F"));
    bad("hex letters without dollar", QStringLiteral("F"));

    // Not a number at all.
    bad("empty", QString());
    bad("blank only", QStringLiteral(" "));
    bad("blanks only", QStringLiteral("     "));
    bad("lone plus", QStringLiteral("+"));
    bad("lone minus", QStringLiteral("-"));
    bad("blank then sign", QStringLiteral("  -"));
    bad("plus minus", QStringLiteral("+-5"));
    bad("double minus", QStringLiteral("--1"));
    bad("sign then blank", QStringLiteral("- 5"));
    bad("trailing letter", QStringLiteral("5a"));
    bad("trailing blank", QStringLiteral("5 "));
    bad("inner blank", QStringLiteral("1 2"));
    bad("leading tab", QStringLiteral("\t5"));
    bad("trailing tab", QStringLiteral("5\t"));
    bad("leading newline", QStringLiteral("\n5"));
    bad("trailing newline", QStringLiteral("5\n"));
    // Of the white space tried here, the ordinary blank alone may lead; tabs, newlines and Unicode
    // spaces are refused.
    bad("no-break space", QStringLiteral("\u00A05"));
    bad("ideographic space", QStringLiteral("\u30005"));
    bad("decimal point", QStringLiteral("1.0"));
    bad("decimal comma", QStringLiteral("1,0"));
    bad("exponent", QStringLiteral("1e1"));
    // Unicode classes this as a decimal digit, so a check by QChar::isDigit would let it in; the
    // rows here hold the conversion to ASCII digits.
    bad("fullwidth five", QStringLiteral("\uFF15"));
    bad("fullwidth after digit", QStringLiteral("1\uFF15"));
    bad("arabic-indic one", QStringLiteral("\u0661"));
    bad("devanagari five", QStringLiteral("\u096B"));
    bad("superscript two", QStringLiteral("\u00B2"));
    bad("roman twelve", QStringLiteral("\u216B"));
    // This character lies beyond U+FFFF and arrives as two UTF-16 units, a surrogate pair.
    bad("mathematical bold five", QString::fromUtf16(u"\U0001D7D3"));
    bad("fullwidth hex digit", QStringLiteral("$\uFF26"));
    // The explicit length 2 keeps the NUL in the string; without it fromUtf16 would stop there and
    // yield "1", a valid number.
    bad("embedded NUL", QString::fromUtf16(u"1\u0000", 2));
    bad("letter", QStringLiteral("x"));
}

void TestZahl::parseNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(int, value);
    // The qualifier is needed because the test slot of the same name hides the free function
    // inside this class.
    const std::optional<int32_t> got = zensoria::parseNumber(text);
    QCOMPARE(got.has_value(), isNumber);
    // QCOMPARE leaves the function on a mismatch, so got holds a value whenever it is dereferenced
    // here.
    if (isNumber)
        QCOMPARE(*got, value);
}

// Every reader of a field goes through the same conversion; a text that is not
// a number ends the reader with a failure instead of a made-up value.
void TestZahl::valueReadsTheSameNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(int, value);
    ScriptedDialogs dialogs;
    Notenblatt sheet(dialogs);
    sheet.setText(QStringLiteral("EADD"), text); // a field without a rule keeps any text
    // Shows that the field kept the text unchanged, so the reader below really meets this row's
    // input.
    QCOMPARE(sheet.text(QStringLiteral("EADD")), text);
    if (isNumber) {
        QCOMPARE(sheet.value(QStringLiteral("EADD")), value);
    } else {
        QVERIFY_THROWS_EXCEPTION(Failure, sheet.value(QStringLiteral("EADD")));
    }
}

// The rule of a point cell and the conversion agree: a number from 0 to 15
// stays exactly as typed, everything else becomes "0".
void TestZahl::pointCellKeepsOnlyNumbersFrom0To15()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(int, value);
    ScriptedDialogs dialogs;
    Notenblatt sheet(dialogs);
    sheet.setChecked(QStringLiteral("BFalschaus"), true);
    const QString cell = QStringLiteral("EGK4_12_1");
    // Starting from 9 makes a refusal visible: a cell that merely kept its former content would
    // fail the comparison with "0".
    sheet.setText(cell, QStringLiteral("9"));
    sheet.setText(cell, text);
    // "$F" stays "$F" and reads as 15, and "-0" stays too because its value is 0; "16" and "-1"
    // are numbers but out of range, so they become "0".
    const bool keeps = isNumber && value >= 0 && value <= 15;
    QCOMPARE(sheet.text(cell), keeps ? text : QStringLiteral("0"));
    QCOMPARE(sheet.value(cell), keeps ? value : 0);
}

// Runs on a QCoreApplication without a GUI, so the test needs no display.
QTEST_GUILESS_MAIN(TestZahl)
#include "tst_zahl.moc"
