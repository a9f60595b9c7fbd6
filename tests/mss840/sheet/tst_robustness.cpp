// SPDX-License-Identifier: GPL-3.0-or-later
// Bad input: any string of any length and any Unicode, written into every
// cell that takes typed numbers. Each must end holding a valid number, the
// rest of the sheet must stay as it was, and each fallback gets its message
// exactly while "Benachrichtigung bei Falscheingabe" is "Ein".

#include "SheetSnapshot.h"

#include "base/qt/ScriptedDialogs.h"
#include "mss840/sheet/Notenblatt.h"
#include "mss840/sheet/NumberConversion.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::mss840;
using namespace zensoria::mss840::test;

namespace {

const QString kMsgNote = u"Falsche Eingabe, bitte geben Sie noch mal eine richtige MSS-Note ein!"_s;
const QString kMsgKN = u"Falsche Eingabe, bitte geben Sie noch mal eine richtige Kombinationsnummer ein!"_s;

// Characters biased toward what the conversion looks at, with the whole of
// Unicode mixed in: surrogate pairs, lone surrogates, NUL and controls.
void appendRandomChar(QString &s, QRandomGenerator &rng)
{
    static const QString near = u"0123456789+-$ aAfFgGxX\t\u00A0\uFF10\uFF15\u0661"_s;
    const int kind = rng.bounded(100);
    if (kind < 55) {
        s.append(near.at(rng.bounded(near.size())));
    } else if (kind < 70) {
        s.append(QChar(char16_t(rng.bounded(0x20, 0x7F))));
    } else if (kind < 88) {
        s.append(QChar(char16_t(rng.bounded(0x10000)))); // any BMP unit, lone surrogates included
    } else if (kind < 96) {
        const char32_t cp = char32_t(rng.bounded(0x10000, 0x110000));
        s.append(QString::fromUcs4(&cp, 1));
    } else {
        s.append(QChar(char16_t(rng.bounded(0x20)))); // NUL and controls
    }
}

QString randomText(QRandomGenerator &rng)
{
    const int shape = rng.bounded(100);
    QString s;
    if (shape < 5)
        return s;
    if (shape < 35) {
        // Something close to a number: blanks, a sign or "$", a few digits.
        s.fill(u' ', rng.bounded(4));
        const int lead = rng.bounded(6);
        if (lead == 0)
            s.append(u'+');
        else if (lead == 1)
            s.append(u'-');
        else if (lead == 2)
            s.append(u'$');
        const int digits = rng.bounded(1, 4);
        for (int i = 0; i < digits; ++i)
            s.append(QChar(char16_t(u'0' + rng.bounded(10))));
        if (rng.bounded(4) == 0)
            appendRandomChar(s, rng);
        return s;
    }
    const int length = shape < 75 ? rng.bounded(1, 8) : shape < 95 ? rng.bounded(8, 64) : rng.bounded(64, 4000);
    for (int i = 0; i < length; ++i)
        appendRandomChar(s, rng);
    return s;
}

} // namespace

class TestRobustness : public QObject {
    Q_OBJECT
private slots:
    void randomTextEndsValid_data();
    void randomTextEndsValid();
};

void TestRobustness::randomTextEndsValid_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("notify");
    QTest::newRow("messages on") << quint32(20261222) << true;
    QTest::newRow("messages off") << quint32(4711) << false;
    QTest::newRow("messages on, other seed") << quint32(1) << true;
}

void TestRobustness::randomTextEndsValid()
{
    QFETCH(quint32, seed);
    QFETCH(bool, notify);
    QRandomGenerator rng(seed);
    ScriptedDialogs d;
    Notenblatt s(d);
    s.setChecked(notify ? u"BFalschein"_s : u"BFalschaus"_s, true);
    const QStringList targets = allCells() + QStringList{u"EKN"_s};
    const SheetSnapshot before(s);

    QList<ScriptedDialogs::Entry> expectedLog;
    int accepted = 0, fallbacks = 0;
    for (int round = 0; round < 3000; ++round) {
        const QString &target = targets[round % targets.size()];
        const bool kn = target == u"EKN";
        const int low = kn ? 1 : 0, high = kn ? 27 : 15;
        const QString typed = randomText(rng);
        const QString held = s.text(target);

        s.setText(target, typed);

        const QString now = s.text(target);
        const std::optional<int32_t> v = parseNumber(now);
        QVERIFY2(v && *v >= low && *v <= high, qPrintable(u"%1 holds '%2' after '%3'"_s.arg(target, now, typed)));
        const std::optional<int32_t> t = parseNumber(typed);
        if (typed == held || (t && *t >= low && *t <= high)) {
            QCOMPARE(now, typed); // a valid number stays exactly as typed
            ++accepted;
        } else {
            QCOMPARE(now, kn ? u"1"_s : u"0"_s);
            ++fallbacks;
            if (notify)
                expectedLog.append({ScriptedDialogs::Kind::Message, kn ? kMsgKN : kMsgNote, {}});
        }
    }
    QVERIFY(accepted > 0 && fallbacks > 0); // the generator reaches both paths
    QCOMPARE(d.log().size(), expectedLog.size());
    QCOMPARE(d.log(), expectedLog);
    QCOMPARE(outside(before.diff(s), attrs(targets, "text")), QStringList());
}

QTEST_GUILESS_MAIN(TestRobustness)
#include "tst_robustness.moc"
