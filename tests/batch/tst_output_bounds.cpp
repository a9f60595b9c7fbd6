// SPDX-License-Identifier: GPL-3.0-or-later
// A property of every output of a document of today's rules: none is more
// than 16 times the document's bytes plus a constant, whatever its names hold
// (escaped controls, HTML and JSON escapes, invisible characters, long,
// doubled and many names, unknown keys). Random documents from a fixed seed,
// each through the text, the JSON line, the HTML report, the planner's line,
// the line of the additional oral examination, --umwandeln, "Speichern" and
// the window's explanation.

#include "batch/DocumentLines.h"
#include "batch/DocumentViews.h"
#include "batch/ExtraOralLines.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <random>

using namespace Qt::Literals::StringLiterals;
using namespace zensoria;

namespace {

constexpr std::size_t kRatio = 16;
constexpr std::size_t kSlack = 32 * 1024;

// Characters that grow most on their way out, and plain ones.
const QStringList kAlphabet = {u"\x7f"_s, u"\x01"_s, u"&"_s, u"<"_s, u"\""_s, u"\\"_s, u"\u200b"_s, u"\ufeff"_s,
    u"\u202e"_s, u"\u0085"_s, u"a"_s, u"ä"_s, u"\U0001F600"_s, u" "_s};

QString randomName(std::mt19937 &random, int longest)
{
    const int length = std::uniform_int_distribution<int>(1, longest)(random);
    QString name;
    const QString &one = kAlphabet.at(std::uniform_int_distribution<qsizetype>(0, kAlphabet.size() - 1)(random));
    const bool mixed = random() % 2 == 0;
    for (int i = 0; i < length; ++i)
        name += mixed ? kAlphabet.at(std::uniform_int_distribution<qsizetype>(0, kAlphabet.size() - 1)(random)) : one;
    return name;
}

// The example of the Abitur up to 2026 with every subject renamed (the
// Facharbeit's subject with it), some subjects doubled or added up to 64,
// and maybe an unknown key of such a name.
QByteArray randomDocument(const QJsonObject &example, std::mt19937 &random)
{
    QJsonObject d = example;
    QJsonArray subjects = d.value(u"faecher"_s).toArray();
    const int longest = std::uniform_int_distribution<int>(1, 4000)(random);
    QJsonObject facharbeit = d.value(u"facharbeit"_s).toObject();
    const QString facharbeitSubject = facharbeit.value(u"fach"_s).toString();
    // Either every name long, or one long among short ones (a column as
    // wide as the longest name would grow with the number of rows).
    const qsizetype onlyLong =
        random() % 2 == 0 ? std::uniform_int_distribution<qsizetype>(0, subjects.size() - 1)(random) : -1;
    const auto nameLength = [&](qsizetype i) { return onlyLong < 0 || i == onlyLong ? longest : 2; };
    for (qsizetype i = 0; i < subjects.size(); ++i) {
        QJsonObject s = subjects.at(i).toObject();
        const QString name = i > 0 && random() % 8 == 0 ? subjects.at(i - 1).toObject().value(u"name"_s).toString()
                                                        : randomName(random, nameLength(i)) + QString::number(i);
        if (s.value(u"name"_s).toString() == facharbeitSubject)
            facharbeit.insert(u"fach"_s, name);
        s.insert(u"name"_s, name);
        subjects.replace(i, s);
    }
    if (random() % 2 == 0) {
        for (int i = 0; subjects.size() < 64; ++i)
            subjects.append(QJsonObject{{u"name"_s, randomName(random, onlyLong < 0 ? longest : 2) + u"X%1"_s.arg(i)},
                {u"art"_s, u"kunst"_s}, {u"halbjahre"_s, QJsonArray{1, QJsonValue(), 12, QJsonValue()}},
                {u"pruefung"_s, QJsonValue()}});
    }
    d.insert(u"faecher"_s, subjects);
    d.insert(u"facharbeit"_s, facharbeit);
    d.insert(u"name"_s, randomName(random, longest));
    if (random() % 4 == 0)
        d.insert(randomName(random, longest), 1);
    return QJsonDocument(d).toJson(QJsonDocument::Compact);
}

} // namespace

class TestOutputBounds : public QObject {
    Q_OBJECT

private slots:
    void everyOutputInProportion()
    {
        QFile f(QString::fromUtf8(ZENSORIA_EXAMPLES) + u"/mss2014-beispiel.json"_s);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QJsonObject example = QJsonDocument::fromJson(f.readAll()).object();
        std::mt19937 random(33);
        std::size_t worst = 0;
        for (int n = 0; n < 150; ++n) {
            const QByteArray document = randomDocument(example, random);
            const std::string_view bytes(document.constData(), size_t(document.size()));
            const std::string_view file = "d.json";
            const auto outcome = batch::evaluateDocument(bytes, *batch::documentRules(bytes));
            const batch::Checked<std::string> html = batch::documentHtmlReport(bytes);
            const std::vector<std::pair<const char *, std::size_t>> outputs = {
                {"text", batch::documentText(file, outcome).size()},
                {"JSON", batch::documentJsonLine(file, outcome).size()},
                {"HTML", html.value ? html.value->size() : html.errors.front().size()},
                {"plan", batch::documentPlanJsonLine(bytes, file, "2,5", "13,pruefungen").value.value_or("").size()},
                {"extra oral", batch::documentExtraOralJsonLine(bytes, file).size()},
                {"conversion", batch::convertDocument(bytes, abipro2010::Rules::Ab2027).bytes.value_or("").size()},
                {"normalised", batch::normalisedDocument(bytes).bytes.value_or("").size()},
                {"explanation", batch::explanationJson(bytes).size()},
            };
            for (const auto &[kind, size] : outputs) {
                worst = std::max(worst, size / bytes.size());
                QVERIFY2(size <= kRatio * bytes.size() + kSlack,
                    qPrintable(u"Dokument %1, %2: %3 Bytes aus %4"_s.arg(n)
                                   .arg(QString::fromLatin1(kind))
                                   .arg(size)
                                   .arg(bytes.size())));
            }
        }
        qInfo("höchstens das %zu-fache der Eingabe", worst);
    }
};

QTEST_GUILESS_MAIN(TestOutputBounds)
#include "tst_output_bounds.moc"
