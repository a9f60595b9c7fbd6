// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON strings of zensoria-auswertung are written without Qt's JSON
// classes, byte for byte as QJsonDocument writes them: every kind of
// character, and random texts mixing them all.

#include "base/qt/FileAccess.h"
#include "cli/JsonText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria::cli;

namespace {

// Qt's own writer, after a file name's bytes that are no UTF-8 (and any other
// lone surrogate) have become U+FFFD, as the JSON line shows them.
QByteArray byQt(const QStringList &texts)
{
    QStringList shown;
    for (const QString &t : texts)
        shown.append(zensoria::pathForDisplay(t));
    return QJsonDocument(QJsonArray::fromStringList(shown)).toJson(QJsonDocument::Compact);
}

QByteArray ours(const QStringList &texts)
{
    QByteArray out;
    appendJsonStringArray(out, texts);
    return out;
}

QString randomText(QRandomGenerator &random)
{
    // Biased to what a writer must treat apart: controls, quote, backslash,
    // DEL, the ends of the UTF-8 ranges, surrogates in and out of pairs.
    static const char16_t special[] = {0x00, 0x08, 0x09, 0x0A, 0x0C, 0x0D, 0x1F, 0x20, u'"', u'\\', u'/', 0x7E, 0x7F,
        0x80, 0x9F, 0xA0, 0xFF, 0x7FF, 0x800, 0x20AC, 0xD7FF, 0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0xE000, 0xFFFD, 0xFFFE,
        0xFFFF};
    QString s;
    const int length = random.bounded(12);
    for (int i = 0; i < length; ++i) {
        const int kind = random.bounded(10);
        if (kind < 4)
            s.append(QChar(special[random.bounded(int(std::size(special)))]));
        else if (kind < 7)
            s.append(QChar(char16_t(random.bounded(0x20, 0x7F))));
        else if (kind < 9)
            s.append(QChar(char16_t(random.bounded(0x10000))));
        else
            s.append(QString::fromUcs4(std::array<char32_t, 1>{char32_t(random.bounded(0x10000, 0x110000))}.data(), 1));
    }
    return s;
}

} // namespace

class TestJsonText : public QObject {
    Q_OBJECT
private slots:
    void sameAsQt_data();
    void sameAsQt();
    void randomTextsSameAsQt();
};

void TestJsonText::sameAsQt_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("none") << QStringList();
    QTest::newRow("empty") << QStringList{QString()};
    QTest::newRow("plain") << QStringList{u"bestanden.dat"_s, u"EGK1_11_2"_s};
    QTest::newRow("umlauts and cp1252") << QStringList{u"Prüfungsqualifikation „Jürgen“ € Š"_s};
    QTest::newRow("quote and backslash") << QStringList{u"a\"b\\c/d"_s};
    QTest::newRow("controls") << QStringList{u"\t\n\r\b\f"_s + QChar(0) + QChar(0x1F) + QChar(0x7F)};
    QTest::newRow("astral pair") << QStringList{u"x\U0001F600y"_s};
    QTest::newRow("lone surrogates") << QStringList{QString(QChar(0xD800)), QString(QChar(0xDC00)) + u"z"_s};
    QTest::newRow("last BMP") << QStringList{QString(QChar(0xFFFD)) + QChar(0xFFFE) + QChar(0xFFFF)};
}

void TestJsonText::sameAsQt()
{
    QFETCH(QStringList, texts);
    QCOMPARE(ours(texts), byQt(texts));
}

void TestJsonText::randomTextsSameAsQt()
{
    const int count = qEnvironmentVariableIntValue("ZENSORIA_JSON_TEXTS") > 0
        ? qEnvironmentVariableIntValue("ZENSORIA_JSON_TEXTS")
        : 20000;
    QRandomGenerator random(20261222);
    for (int i = 0; i < count; ++i) {
        const QStringList texts{randomText(random), randomText(random)};
        const QByteArray expected = byQt(texts);
        if (ours(texts) != expected)
            QFAIL(qPrintable(u"differs for %1"_s.arg(QString::fromLatin1(expected.toHex()))));
    }
}

QTEST_GUILESS_MAIN(TestJsonText)
#include "tst_json_text.moc"
