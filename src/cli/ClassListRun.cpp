// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ClassListRun.h"

#include "base/qt/Failure.h"
#include "base/qt/FileAccess.h"
#include "base/qt/QtText.h"
#include "batch/ClassListFiles.h"
#include "batch/DocumentFiles.h"
#include "batch/DocumentLines.h"
#include "classlist/ClassList.h"
#include "cli/ClassExport.h"
#include "cli/CommandLine.h"
#include "cli/Complaint.h"

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::cli {

using batch::textBytes;

namespace {

// fwrite() may only fill the buffer and still report success, so the result of the flush counts as
// well. The flush stands first in the condition so that it also runs after a short write.
bool writeOut(const std::string &bytes)
{
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
    return std::fflush(stdout) == 0 && written;
}

// Returns the exit status along with the complaint, so a caller can end its run with "return
// outputLost()".
int outputLost()
{
    complain(std::string("Die Ausgabe konnte nicht geschrieben werden."));
    return 1;
}

// Writes through the one write path; false (and said) when it fails.
bool writeFile(const QString &path, const std::string &bytes, const QString &what)
{
    try {
        writeNewFile(path, QByteArrayView(bytes.data(), qsizetype(bytes.size())), what);
        return true;
    } catch (const Failure &f) {
        complain(f.text());
        return false;
    }
}

int runTemplate(const Options &o)
{
    // The dereference relies on takeClassListOption(), which refuses every value that
    // rulesFromKey() does not know. A caller that fills vorlage in another way has to make the
    // same check.
    const std::string bytes = classlist::classListTemplate(*batch::rulesFromKey(textBytes(*o.vorlage)));
    if (o.ausgabePath)
        return writeFile(*o.ausgabePath, bytes, u"Die Vorlage"_s) ? 0 : 1;
    return writeOut(bytes) ? 0 : outputLost();
}

int runTableOfDocuments(const Options &o)
{
    // Every document is read and checked before anything is written. A bad one is complained about
    // and the loop goes on, so one run names all the bad files.
    std::vector<std::string> documents;
    bool failed = false;
    for (const QString &file : o.dataFiles) {
        const batch::DocumentBytes read = batch::readDocumentFile(file);
        if (!read.bytes) {
            complain(read.error);
            failed = true;
            continue;
        }
        // Loading serves only as a check here: the writer gets the raw bytes, not the loaded
        // document.
        const abipro2010::LoadResult loaded = abipro2010::loadDocument(*read.bytes);
        if (!loaded.document) {
            complain(textBytes(file) + " ist kein Dokument der heutigen Regeln"
                + (loaded.errors.empty() ? std::string() : ": " + loaded.errors.front()));
            failed = true;
            continue;
        }
        documents.push_back(*read.bytes);
    }
    // One bad file stops the table. It also means that below this point documents and o.dataFiles
    // have the same length and order, which the lookup by number relies on.
    if (failed) {
        complain(u"Die Kursliste %1 wurde nicht geschrieben."_s.arg(*o.alsKursliste));
        return 1;
    }
    std::string error;
    const std::string table = classlist::writeClassList(documents, &error);
    if (!error.empty()) {
        // The writer counts the documents; the command line names their files.
        const std::string prefix = "Dokument ";
        // Example: for an error "Dokument 3: ..." the prefix has 9 characters, so end starts at 9,
        // the digit makes number 3 and end 10, and the text becomes the name of dataFiles.at(2)
        // followed by ": ...".
        std::size_t number = 0;
        std::size_t end = prefix.size();
        while (end < error.size() && error[end] >= '0' && error[end] <= '9')
            number = number * 10 + std::size_t(error[end++] - '0');
        // The prefix is compared only here, after the digits were read. A text with another start,
        // without a number (number stays 0) or with a number beyond the list is shown unchanged.
        // When the prefix matches, end lies within the text, so substr() is in range.
        if (error.compare(0, prefix.size(), prefix) == 0 && number >= 1 && number <= std::size_t(o.dataFiles.size()))
            error = textBytes(o.dataFiles.at(qsizetype(number - 1))) + error.substr(end);
        complain(error);
        complain(u"Die Kursliste %1 wurde nicht geschrieben."_s.arg(*o.alsKursliste));
        return 1;
    }
    return writeFile(*o.alsKursliste, table, u"Die Kursliste"_s) ? 0 : 1;
}

int runTable(const Options &o)
{
    const classlist::ClassListImport table = batch::readClassListFile(*o.kursliste);
    const std::string name = textBytes(*o.kursliste);
    // The log is told before the check for readability, so that an unreadable table still gets its
    // reasons shown.
    for (const std::string &line : table.log)
        complain(name + ": " + line);
    if (!table.readable)
        return 1;
    // Refused entries do not end the run: the pupils in the table are still written and evaluated,
    // and only the exit status tells of the refusal.
    int status = table.refused.empty() ? 0 : 1;

    if (o.dokumente) {
        const batch::DocumentsWritten written = batch::writeClassListDocuments(table, *o.dokumente, o.ueberschreiben);
        // Files already there end the run with status 2 before the evaluation, so neither a result
        // nor a class output appears.
        if (!written.existing.isEmpty()) {
            // At most ten names are listed. With 13 existing files the message shows ten and then
            // "… und 3 weitere".
            QStringList shown = written.existing.mid(0, 10);
            if (written.existing.size() > 10)
                shown.append(u"… und %1 weitere"_s.arg(written.existing.size() - 10));
            complain(
                u"--dokumente: %1 gibt es schon, also wird nichts geschrieben (mit --ueberschreiben werden sie "
                "ersetzt): %2"_s.arg(written.existing.size() == 1 ? u"eine der Dateien"_s
                                                                  : u"%1 der Dateien"_s.arg(written.existing.size()),
                    shown.join(u", "_s)));
            return 2;
        }
        // Unlike existing files, a failed write does not stop the run: each error is told, the
        // count below shows how many documents were written, and the evaluation follows with
        // status 1.
        for (const QString &error : written.errors)
            complain(error);
        if (!written.errors.isEmpty())
            status = 1;
        complain(u"%1 von %2 Dokumenten nach %3 geschrieben."_s.arg(written.written.size())
                     .arg(table.pupils.size())
                     .arg(*o.dokumente));
    }

    // Text is what remains when no other output was chosen. --dokumente alone therefore prints no
    // results, while --uebersicht is not part of the condition and leaves the text on.
    const bool text = !o.json && !o.csv && !o.dokumente;
    ClassExport classExport(o);
    bool first = true;
    bool outputWritten = true;
    for (const batch::AbiPro2010Evaluation &e : batch::evaluateClassList(table)) {
        if (e.failed())
            status = 1;
        std::string out;
        // JSON gives one line per pupil. In text form a newline goes before each pupil but the
        // first, so none is left over at the end.
        if (o.json)
            out = batch::documentJsonLine(textBytes(e.file), e) + '\n';
        else if (text)
            out = (first ? std::string() : std::string("\n")) + batch::documentText(textBytes(e.file), e);
        first = false;
        classExport.add(e);
        // These bytes are empty unless the CSV table goes to standard output, and then out is
        // still empty, since classOptionsError() refuses --json with --csv. Fetching them after
        // each pupil keeps the table from piling up in memory.
        const QByteArray lines = classExport.takeLines();
        out += std::string(lines.constData(), std::size_t(lines.size()));
        // Once a write fell short, the && skips all further writes, so no later pupil is printed
        // after a gap. The loop still runs on and collects the status and the rows.
        if (!out.empty())
            outputWritten = outputWritten && std::fwrite(out.data(), 1, out.size(), stdout) == out.size();
    }
    // The flush must be the left operand, or it would be skipped after an earlier failure.
    outputWritten = std::fflush(stdout) == 0 && outputWritten;
    // Returning here means that finish() does not run: when standard output is lost, the files of
    // --ausgabe and --uebersicht are not written either.
    if (!outputWritten)
        return outputLost();
    // The rows were already printed in the loop, so for CSV on standard output this adds only what
    // is left, such as the head of a table without pupils. The files of --ausgabe and --uebersicht
    // are written here.
    const ClassExport::Outcome done = classExport.finish(
        [](const QByteArray &bytes) { return writeOut(std::string(bytes.constData(), std::size_t(bytes.size()))); },
        [](const QString &text) { complain(text); });
    if (done.failed)
        status = 1;
    return done.outputWritten ? status : outputLost();
}

} // namespace

// Keep this list in step with takeClassListOption(), which treats a key it does not compare with
// as --als-kursliste.
bool isClassListOption(const QString &key)
{
    return key == u"--kursliste" || key == u"--dokumente" || key == u"--vorlage" || key == u"--als-kursliste";
}

QString takeClassListOption(Options &o, const QString &key, const QString &value)
{
    // A reference into the options, so that the checks and the assignment below serve all four
    // options alike.
    std::optional<QString> &target = key == u"--kursliste" ? o.kursliste
        : key == u"--dokumente"                            ? o.dokumente
        : key == u"--vorlage"                              ? o.vorlage
                                                           : o.alsKursliste;
    // A repeated option is refused and the first value stays. Empty values are refused next, so a
    // stored value is not empty.
    if (target)
        return u"%1 ist mehrfach angegeben"_s.arg(key);
    if (value.isEmpty())
        return key == u"--vorlage"  ? u"--vorlage braucht die Regeln (mss2014 oder mss2027)"_s
            : key == u"--dokumente" ? u"--dokumente braucht einen Ordner"_s
                                    : u"%1 braucht einen Dateinamen"_s.arg(key);
    // runTemplate() dereferences the result of the same lookup and depends on this check.
    if (key == u"--vorlage" && !batch::rulesFromKey(textBytes(value)))
        return u"--vorlage: unbekannte Regeln %1 (mss2014 oder mss2027)"_s.arg(value);
    target = value;
    return {};
}

// Expects at least one of the five Kursliste options to be set. The first two checks refuse
// --ueberschreiben and --dokumente without their partner; if then neither --vorlage nor
// --als-kursliste is set, kursliste must be, and the last part may dereference it.
QString classListError(const Options &o)
{
    const bool planning = o.ziel || o.offen;
    if (o.ueberschreiben && !o.dokumente)
        return u"--ueberschreiben gilt nur zusammen mit --dokumente"_s;
    if (o.dokumente && !o.kursliste)
        return u"--dokumente gilt nur zusammen mit --kursliste"_s;
    if (o.vorlage) {
        // --dokumente needs no mention, as it got this far only with --kursliste, which is in the
        // list. --ausgabe is left out on purpose: runTemplate() writes to it.
        if (o.kursliste || o.alsKursliste || o.json || o.csv || o.htmlPath || o.uebersichtPath || planning
            || o.zusatzpruefung || !o.dataFiles.isEmpty())
            return u"--vorlage steht für sich allein (nur mit --ausgabe)"_s;
        return {};
    }
    if (o.alsKursliste) {
        if (o.kursliste || o.json || o.csv || o.ausgabePath || o.htmlPath || o.uebersichtPath || planning
            || o.zusatzpruefung)
            return u"--als-kursliste nimmt nur Dokumente der heutigen Regeln: zensoria-auswertung --als-kursliste "
                   "AUS DOKUMENT..."_s;
        if (o.dataFiles.isEmpty())
            return u"--als-kursliste braucht Dokumente der heutigen Regeln"_s;
        // The finished table takes the place of its target, so a target among the sources would
        // cost that document.
        for (const QString &file : o.dataFiles)
            if (isSameFile(*o.alsKursliste, file))
                return u"--als-kursliste darf keines der Dokumente sein"_s;
        if (isSpecialFile(*o.alsKursliste))
            return u"--als-kursliste braucht eine gewöhnliche Datei, kein Gerät und keine Pipe"_s;
        return {};
    }
    // --kursliste
    if (!o.dataFiles.isEmpty())
        return u"--kursliste nimmt keine Datendateien dazu: die Schüler stehen in der Tabelle"_s;
    if (o.htmlPath || planning || o.zusatzpruefung)
        return u"--kursliste geht mit der Textausgabe, --json, --csv [--ausgabe], --uebersicht und --dokumente"_s;
    // Either output would replace the table it was made from. Whether the two name the same file
    // or a device is left to classOptionsError(), which parseCommandLine() calls next.
    for (const auto &[option, path] :
        {std::pair{u"--ausgabe"_s, o.ausgabePath}, std::pair{u"--uebersicht"_s, o.uebersichtPath}})
        if (path && isSameFile(*path, *o.kursliste))
            return u"%1 darf nicht die Kursliste selbst sein"_s.arg(option);
    return {};
}

// Ends without a newline, because usageLine() adds one before its last line.
QString classListUsageLine()
{
    return u"       zensoria-auswertung --kursliste TABELLE [--json | --csv [--ausgabe DATEI]]\n"
           "                           [--uebersicht DATEI] [--dokumente ORDNER [--ueberschreiben]]\n"
           "       zensoria-auswertung --vorlage mss2014|mss2027 [--ausgabe DATEI]\n"
           "       zensoria-auswertung --als-kursliste AUS DOKUMENT..."_s;
}

// Starts with an empty line and ends with a newline, as helpText() sets it directly between its
// own paragraphs.
QString classListHelp()
{
    return u"\n"
           "Kursliste (eine Stufe als eine Tabelle, eine Zeile je Schüler und Fach; ihren\n"
           "Aufbau beschreibt \"man zensoria-kursliste\"):\n"
           "  --kursliste TABELLE  die Schüler der Tabelle auswerten, als wären sie Dokumente\n"
           "                 (Text, --json, --csv, --uebersicht wie bei Dateien); was beim\n"
           "                 Lesen auffiel, steht auf der Standardfehlerausgabe\n"
           "  --dokumente ORDNER  dazu je Schüler ein Dokument in ORDNER schreiben (der\n"
           "                 Dateiname aus dem Namen); ohne weitere Ausgabe nur das\n"
           "  --ueberschreiben  vorhandene Dateien in ORDNER ersetzen (sonst wird nichts\n"
           "                 geschrieben, wenn es eine schon gibt: Rückgabewert 2)\n"
           "  --vorlage mss2014|mss2027  eine leere Kursliste mit Kopfzeile und einem\n"
           "                 Beispielschüler (auf die Standardausgabe oder nach --ausgabe)\n"
           "  --als-kursliste AUS  die angegebenen Dokumente als eine Kursliste nach AUS\n"
           "                 schreiben (eine vorhandene Datei AUS wird ersetzt)\n"
           "Ein Ordner unter den Datendateien steht für seine *.dat- und *.json-Dateien,\n"
           "nach Namen geordnet, wie „Klasse auswerten…“ ihn liest; die übrigen Dateien\n"
           "werden genannt und übersprungen.\n"_s;
}

// --dokumente and --ueberschreiben need no test, since classListError() lets them through only
// along with --kursliste.
bool isClassListRun(const Options &o)
{
    return o.kursliste || o.vorlage || o.alsKursliste;
}

int runClassList(const Options &o)
{
    // The notes come first, so that a reader sees which files of a folder were left out before any
    // result or error about the others.
    for (const QString &note : o.folderNotes)
        complain(note);
    // classListError() has ruled out combinations of the three, so the order of the tests decides
    // nothing. runTable() dereferences kursliste and must stay the last case.
    if (o.vorlage)
        return runTemplate(o);
    if (o.alsKursliste)
        return runTableOfDocuments(o);
    return runTable(o);
}

} // namespace zensoria::cli
