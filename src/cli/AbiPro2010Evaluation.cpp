// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/AbiPro2010Evaluation.h"

#include "cli/VisibleText.h"

#include "abipro2010/HtmlReport.h"
#include "abipro2010/JsonWriter.h"
#include "abipro2010/ResultJson.h"
#include "abipro2010/TextReport.h"
#include "sheet/Failure.h"
#include "storage/FileAccess.h"

#include <algorithm>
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

DataFileReader::Start DataFileReader::read(const QString &path)
{
    ExistingFile file(path);
    if (!file.open())
        return {};
    const qint64 got = file.readInto(m_record.data(), record::kSize);
    if (got < 0) {
        file.close();
        return {};
    }
    const QByteArrayView start(m_record.data(), got);
    // The first bytes decide nearly always: a record starts with a length
    // byte, never with "{".
    std::optional<abipro2010::Rules> rules;
    if (mayClaimFormat(start)) {
        m_document.resize(kMaxFileSize + 1);
        std::copy(start.begin(), start.end(), m_document.begin());
        // A shorter read than asked for ended at the end of the file.
        const qint64 rest = got < record::kSize ? 0 : file.readInto(m_document.data() + got, m_document.size() - got);
        if (rest >= 0)
            rules = detectFormat(QByteArrayView(m_document.constData(), got + rest));
        m_document.clear(); // no megabyte stays with the reader
    }
    const bool closed = file.close();
    if (rules)
        return {rules, std::nullopt};
    return {std::nullopt, closed ? std::optional<QByteArrayView>(start) : std::nullopt};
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

namespace {

void makeVisible(QStringList &texts)
{
    for (QString &t : texts)
        t = visibleText(t);
}

// The document and its result as the terminal may show them: every name
// taken from the file with its control characters escaped, so that a name
// cannot begin a line of its own. The figures stay as they were evaluated.
std::pair<Document, Result> visibleCopies(Document d, Result r)
{
    d.name = visibleText(d.name);
    for (Subject &s : d.subjects)
        s.name = visibleText(s.name);
    if (d.facharbeit)
        d.facharbeit->fach = visibleText(d.facharbeit->fach);
    if (d.bll)
        d.bll->fach = visibleText(d.bll->fach);
    makeVisible(r.errors);
    makeVisible(r.reasons);
    makeVisible(r.blockOne.reasons);
    makeVisible(r.blockTwo.reasons);
    for (std::optional<Selection> *s : {&r.blockOne.selection, &r.blockOne.withoutUnderLimit}) {
        if (!*s)
            continue;
        makeVisible((*s)->doubled);
        for (SubjectSelection &row : (*s)->subjects)
            row.name = visibleText(row.name);
        if ((*s)->facharbeit)
            (*s)->facharbeit->fach = visibleText((*s)->facharbeit->fach);
    }
    for (Component &c : r.blockTwo.components)
        c.fach = visibleText(c.fach);
    return {std::move(d), std::move(r)};
}

} // namespace

QString abiPro2010Text(const AbiPro2010Evaluation &e)
{
    const QString file = visibleText(e.file);
    if (e.result) {
        const auto [document, result] = visibleCopies(*e.load.document, *e.result);
        return file + u": "_s + textReport(document, result);
    }
    QString out = file + u": "_s + rulesTitle(e.rules) + u'\n';
    if (!rulesProvisionalNote(e.rules).isEmpty())
        out += u"  "_s + rulesProvisionalNote(e.rules) + u'\n';
    out += u"  Eingabefehler:\n"_s;
    for (const QString &error : e.load.errors)
        out += u"    "_s + visibleText(error) + u'\n';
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
        const QByteArray line =
            (u"%1 (%2) → %3 (%4): %5 → %6\n"_s.arg(visibleText(in), rulesTitle(load.document->rules), visibleText(out),
                 rulesTitle(*target), summary(before), summary(after)))
                .toUtf8();
        if (std::fwrite(line.constData(), 1, size_t(line.size()), stdout) != size_t(line.size())
            || std::fflush(stdout) != 0)
            return 1;
    }
    return 0;
}

} // namespace zensoria::cli
