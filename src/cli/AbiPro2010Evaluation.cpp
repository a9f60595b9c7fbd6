// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/AbiPro2010Evaluation.h"

#include "abipro2010/HtmlReport.h"
#include "abipro2010/JsonWriter.h"
#include "abipro2010/ResultJson.h"
#include "abipro2010/TextReport.h"
#include "sheet/Failure.h"
#include "storage/FileAccess.h"

#include <cstdio>
#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::cli {

using namespace abipro2010;

std::optional<Rules> abiPro2010Rules(const QString &path)
{
    ExistingFile file(path);
    if (!file.open())
        return std::nullopt;
    const std::optional<QByteArray> data = file.read(kMaxFileSize + 1);
    file.close();
    if (!data)
        return std::nullopt;
    return detectFormat(*data);
}

AbiPro2010Evaluation evaluateAbiPro2010File(const QString &path, Rules rules, const QString *htmlPath)
{
    AbiPro2010Evaluation out;
    out.file = path;
    out.rules = rules;
    try {
        out.load = loadDocumentFile(path);
        if (out.load.format)
            out.rules = *out.load.format;
        if (out.load.valid())
            out.result = evaluate(*out.load.document);
        if (htmlPath) {
            if (!out.result) {
                out.htmlError = u"die Datei enthält Eingabefehler."_s;
            } else {
                writeHtmlReport(*out.load.document, *out.result, *htmlPath);
                out.htmlWritten = true;
            }
        }
    } catch (const Failure &f) {
        out.htmlError = f.text();
    } catch (const std::exception &e) {
        out.htmlError = QString::fromLocal8Bit(e.what());
    }
    return out;
}

QString abiPro2010Text(const AbiPro2010Evaluation &e)
{
    if (e.result)
        return e.file + u": "_s + textReport(*e.load.document, *e.result);
    QString out = e.file + u": "_s + rulesTitle(e.rules) + u'\n';
    if (!rulesProvisionalNote(e.rules).isEmpty())
        out += u"  "_s + rulesProvisionalNote(e.rules) + u'\n';
    out += u"  Eingabefehler:\n"_s;
    for (const QString &error : e.load.errors)
        out += u"    "_s + error + u'\n';
    return out;
}

QByteArray abiPro2010JsonLine(const AbiPro2010Evaluation &e)
{
    const QByteArray members = e.result ? resultJson(*e.result, true) : errorJson(e.rules, e.load.errors, true);
    return "{\"datei\":" + jsonString(e.file) + ",\"regelwerk\":" + jsonString(rulesKey(e.rules)) + ',' + members
        + "}\n";
}

bool isConversionCall(const QStringList &arguments)
{
    for (const QString &a : arguments) {
        if (a == u"--")
            return false;
        if (a == u"--umwandeln")
            return true;
    }
    return false;
}

namespace {

void complain(const QString &text)
{
    const QByteArray bytes = (u"zensoria-auswertung: "_s + text + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

} // namespace

int runConversion(const QStringList &arguments)
{
    // Exactly: --umwandeln ZIEL EIN AUS ("--" may come before EIN).
    QStringList rest = arguments;
    const qsizetype at = rest.indexOf(u"--umwandeln"_s);
    if (at != 0) {
        complain(u"--umwandeln steht für sich allein: zensoria-auswertung --umwandeln mss2014|mss2027 EIN AUS"_s);
        return 2;
    }
    rest.removeFirst();
    if (rest.size() == 4 && rest.at(1) == u"--")
        rest.removeAt(1);
    if (rest.size() != 3) {
        complain(u"--umwandeln braucht ZIEL, EIN und AUS: zensoria-auswertung --umwandeln mss2014|mss2027 EIN AUS"_s);
        return 2;
    }
    std::optional<Rules> target;
    if (rest.at(0) == u"mss2014")
        target = Rules::Bis2026;
    else if (rest.at(0) == u"mss2027")
        target = Rules::Ab2027;
    if (!target) {
        complain(u"--umwandeln: unbekanntes Ziel %1 (mss2014 oder mss2027)"_s.arg(rest.at(0)));
        return 2;
    }
    const QString &in = rest.at(1);
    const QString &out = rest.at(2);
    if (in.isEmpty() || out.isEmpty()) {
        complain(u"--umwandeln braucht zwei Dateinamen"_s);
        return 2;
    }

    const LoadResult load = loadDocumentFile(in);
    if (!load.document) {
        complain(u"%1 konnte nicht umgewandelt werden:"_s.arg(in));
        for (const QString &error : load.errors)
            complain(u"  "_s + error);
        return 1;
    }
    // Every entry stays; only the rules change, and with them perhaps the result.
    const Document converted = convert(*load.document, *target);
    try {
        saveDocument(converted, out);
    } catch (const Failure &f) {
        complain(f.text());
        return 1;
    }
    if (!load.errors.isEmpty())
        complain(u"Hinweis: %1 enthält Eingabefehler; sie sind mit umgewandelt worden."_s.arg(in));
    if (load.document->rules != *target && load.valid()) {
        const Result before = evaluate(*load.document);
        const Result after = evaluate(converted);
        const auto summary = [](const Result &r) {
            return r.total
                ? u"%1 Punkte%2"_s.arg(*r.total).arg(r.note ? u", Note "_s + *r.note : u", nicht bestanden"_s)
                : u"nicht bestanden"_s;
        };
        const QByteArray line = (u"%1 (%2) → %3 (%4): %5 → %6\n"_s.arg(in, rulesTitle(load.document->rules), out,
                                     rulesTitle(*target), summary(before), summary(after)))
                                    .toUtf8();
        if (std::fwrite(line.constData(), 1, size_t(line.size()), stdout) != size_t(line.size())
            || std::fflush(stdout) != 0)
            return 1;
    }
    return 0;
}

} // namespace zensoria::cli
