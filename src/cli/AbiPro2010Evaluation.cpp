// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/AbiPro2010Evaluation.h"

#include "cli/VisibleText.h"

#include "abipro2010/ResultJson.h"
#include "abipro2010/TextReport.h"
#include "base/Json.h"
#include "base/QtText.h"
#include "base/Text.h"
#include "base/VisibleText.h"
#include "batch/DocumentFiles.h"
#include "sheet/Failure.h"
#include "storage/FileAccess.h"

#include <algorithm>
#include <cstdio>
#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::cli {

using namespace abipro2010;

using batch::textBytes;

// Recognises document files, evaluates them, puts the outcome into text or a JSON line, and
// converts documents between rule sets. evaluateAbiPro2010File gathers load errors, result and the
// fate of the HTML report in one struct, which the text and JSON functions then read; both take a
// missing result to mean input errors. runConversion is a path of its own that loads, converts,
// saves and then compares. It returns 2 for a wrong call, 1 when loading, saving or printing
// fails, and otherwise 0.
std::optional<Rules> abiPro2010Rules(const QString &path)
{
    return batch::documentRulesOfFile(path);
}

// Gives the rules of a document, or the first bytes of any other file, or neither when the file
// can't be opened, read or closed. The bytes are a view into the reader's own buffer: use them
// before the next read and while the reader exists.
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
    const std::string_view start(m_record.data(), size_t(got));
    // The first bytes decide nearly always: a record starts with a length
    // byte, never with "{".
    std::optional<abipro2010::Rules> rules;
    // Only a file whose start could be a document is read further; any other costs a single short
    // read.
    if (mayClaimFormat(start)) {
        // One byte more than the limit, so a file that is too large shows up as longer than
        // allowed instead of looking like a whole file of exactly the limit.
        m_document.resize(qsizetype(kMaxFileSize) + 1);
        std::copy(start.begin(), start.end(), m_document.begin());
        // A shorter read than asked for ended at the end of the file.
        const qint64 rest = got < record::kSize ? 0 : file.readInto(m_document.data() + got, m_document.size() - got);
        if (rest >= 0)
            rules = detectFormat(std::string_view(m_document.constData(), size_t(got + rest)));
        m_document.clear(); // no megabyte stays with the reader
    }
    const bool closed = file.close();
    if (rules)
        return {rules, std::nullopt};
    return {std::nullopt,
        closed ? std::optional<QByteArrayView>(QByteArrayView(start.data(), qsizetype(start.size()))) : std::nullopt};
}

// The rules passed in hold only until the file names its own format. Without an htmlPath no report
// is written.
AbiPro2010Evaluation evaluateAbiPro2010File(const QString &path, Rules rules, const QString *htmlPath)
{
    AbiPro2010Evaluation out;
    out.file = path;
    out.rules = rules;
    try {
        out.load = batch::loadDocumentFile(path);
        if (out.load.format)
            out.rules = *out.load.format;
        // Only a valid document is evaluated; the report below and the text and JSON output go by
        // whether a result is there.
        if (out.load.valid())
            out.result = evaluate(*out.load.document);
        if (htmlPath) {
            if (!out.result) {
                out.htmlError = u"die Datei enthält Eingabefehler."_s;
            } else {
                batch::writeHtmlReport(*out.load.document, *out.result, *htmlPath);
                // Reached only when writing the report did not throw.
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

void makeVisible(Texts &texts)
{
    for (std::string &t : texts)
        t = base::visibleText(t);
}

void makeVisible(std::string &text)
{
    text = base::visibleText(text);
}

// The document and its result as the terminal may show them: every name
// taken from the file with its control characters escaped, so that a name
// cannot begin a line of its own. The figures stay as they were evaluated.
std::pair<Document, Result> visibleCopies(Document d, Result r)
{
    makeVisible(d.name);
    for (Subject &s : d.subjects)
        makeVisible(s.name);
    if (d.facharbeit)
        makeVisible(d.facharbeit->fach);
    if (d.bll)
        makeVisible(d.bll->fach);
    makeVisible(r.errors);
    makeVisible(r.reasons);
    makeVisible(r.blockOne.reasons);
    makeVisible(r.blockTwo.reasons);
    // Pointers, because a list of the optionals themselves would hold copies and leave the names
    // in r unmasked.
    for (std::optional<Selection> *s : {&r.blockOne.selection, &r.blockOne.withoutUnderLimit}) {
        if (!*s)
            continue;
        makeVisible((*s)->doubled);
        for (SubjectSelection &row : (*s)->subjects)
            makeVisible(row.name);
        if ((*s)->facharbeit)
            makeVisible((*s)->facharbeit->fach);
    }
    for (Component &c : r.blockTwo.components)
        makeVisible(c.fach);
    return {std::move(d), std::move(r)};
}

} // namespace

QString abiPro2010Text(const AbiPro2010Evaluation &e)
{
    const std::string file = base::visibleText(textBytes(e.file));
    if (e.result) {
        // Masking is done on copies, so the evaluation keeps the names as the file has them.
        const auto [document, result] = visibleCopies(*e.load.document, *e.result);
        return base::toQString(file + ": " + textReport(document, result));
    }
    std::string out = file + ": " + rulesTitle(e.rules) + '\n';
    // Rules without a provisional note get no empty line.
    if (!rulesProvisionalNote(e.rules).empty())
        out += "  " + rulesProvisionalNote(e.rules) + '\n';
    out += "  Eingabefehler:\n";
    for (const std::string &error : e.load.errors)
        out += "    " + base::visibleText(error) + '\n';
    return base::toQString(out);
}

QByteArray abiPro2010JsonLine(const AbiPro2010Evaluation &e)
{
    // File name and errors go in unmasked here, unlike in the text for the terminal. A null
    // pointer tells that there is no result.
    const std::string line =
        documentJsonLine(textBytes(e.file), e.rules, e.load.errors, e.result ? &*e.result : nullptr);
    return QByteArray(line.data(), qsizetype(line.size()));
}

bool isConversionCall(const QStringList &arguments)
{
    for (const QString &a : arguments) {
        // After "--" only file names follow, so a file called "--umwandeln" does not start a
        // conversion.
        if (a == u"--")
            return false;
        if (a == u"--umwandeln")
            return true;
    }
    return false;
}

namespace {

// Every text on standard error goes through the one masking: file names and
// the file's own texts may hold anything.
void complain(const std::string &text)
{
    // The line break is added after masking, which would otherwise escape it along with the text's
    // own control characters.
    const std::string bytes = "zensoria-auswertung: " + base::visibleText(text) + '\n';
    std::fwrite(bytes.data(), 1, bytes.size(), stderr);
    std::fflush(stderr);
}

void complain(const QString &text)
{
    complain(textBytes(text));
}

} // namespace

int runConversion(const QStringList &arguments)
{
    // Exactly: --umwandeln ZIEL EIN AUS ("--" may come before EIN).
    QStringList rest = arguments;
    const qsizetype at = rest.indexOf(u"--umwandeln"_s);
    // Refuses the option anywhere but in front; a list without it gives -1 and is refused too.
    if (at != 0) {
        complain(u"--umwandeln steht für sich allein: zensoria-auswertung --umwandeln mss2014|mss2027 EIN AUS"_s);
        return 2;
    }
    rest.removeFirst();
    // "mss2027 -- a b" becomes "mss2027 a b". With only three words left a "--" is not removed and
    // counts as a file name.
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

    const LoadResult load = batch::loadDocumentFile(in);
    // Only a file that yields no document ends here. One with input errors is still converted, and
    // the hint after saving says so.
    if (!load.document) {
        complain(u"%1 konnte nicht umgewandelt werden:"_s.arg(in));
        for (const std::string &error : load.errors)
            complain("  " + error);
        return 1;
    }
    // Every entry stays; only the rules change, and with them perhaps the result.
    const Document converted = convert(*load.document, *target);
    try {
        batch::saveDocument(converted, out);
    } catch (const Failure &f) {
        complain(f.text());
        return 1;
    }
    if (!load.errors.empty())
        complain(u"Hinweis: %1 enthält Eingabefehler; sie sind mit umgewandelt worden."_s.arg(in));
    // The comparison needs a change of rules and a valid document, since only such a document is
    // evaluated.
    if (load.document->rules != *target && load.valid()) {
        const Result before = evaluate(*load.document);
        const Result after = evaluate(converted);
        // Gives "612 Punkte, Note 2,4", or "612 Punkte, nicht bestanden" without a grade, or just
        // "nicht bestanden" without a total.
        const auto summary = [](const Result &r) {
            return r.total ? std::to_string(*r.total) + " Punkte"
                    + (r.note ? ", Note " + *r.note : std::string(", nicht bestanden"))
                           : std::string("nicht bestanden");
        };
        const std::string line = base::visibleText(textBytes(in)) + " (" + rulesTitle(load.document->rules) + ") → "
            + base::visibleText(textBytes(out)) + " (" + rulesTitle(*target) + "): " + summary(before) + " → "
            + summary(after) + '\n';
        // Output is buffered, so a full disk may show only when flushing; both calls are checked.
        // The converted file is already saved when this returns 1.
        if (std::fwrite(line.data(), 1, line.size(), stdout) != line.size() || std::fflush(stdout) != 0) {
            complain(std::string("Die Ausgabe konnte nicht geschrieben werden."));
            return 1;
        }
    }
    return 0;
}

} // namespace zensoria::cli
