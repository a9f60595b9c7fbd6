// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"

#include "base/VisibleText.h"
#include "base/qt/FileAccess.h"
#include "batch/ClassFolder.h"
#include "cli/ClassListRun.h"
#include "cli/ClassOptions.h"
#include "cli/ExtraOralRun.h"
#include "cli/Planning.h"

#include <QDir>
#include <QFileInfo>

#ifndef ZENSORIA_VERSION
#error "ZENSORIA_VERSION must be defined by the build"
#endif

using namespace Qt::Literals::StringLiterals;

namespace zensoria::cli {

namespace {

// Whether the text holds a character that the terminal's masking shows as an
// escape (a control character, a format character that reorders or hides text).
bool holdsMaskedCharacter(const QString &text)
{
    // Walks code points, not UTF-16 units: the pair DB40 DC01 is joined to U+E0001 before it is
    // tested, and the extra step skips its second half. A surrogate without a partner is tested by
    // its own value.
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        if (base::isMaskedCharacter(c))
            return true;
    }
    return false;
}

} // namespace

// Two files are compared by identity (device and inode), which no link, ".."
// or second mount of the same folder can hide; files that do not exist yet
// as the writer will place them.
bool isSameFile(const QString &a, const QString &b)
{
    // The second test compares absolute names and so matches a relative and a full spelling of one
    // path even where the first test does not. Either match is enough, since a wrong "no" could
    // let an output replace its source.
    return isSameWriteTarget(a, b) || QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// A device, a pipe or a socket: the report is written to a new file that then
// takes the name's place, which would put a plain file where /dev/null or a
// FIFO was. Folders are left to the writer, which names them in its error.
bool isSpecialFile(const QString &path)
{
    return fileKind(path) == FileKind::Other;
}

// Ends without a newline; helpText() adds it, and another caller has to do so too.
QString usageLine()
{
    return u"Aufruf: zensoria-auswertung [--json | --csv [--ausgabe DATEI]] [--html DATEI [--name NAME]]\n"
           "                           [--uebersicht DATEI] [-j N] [--] DATENDATEI...\n"_s
        + planningUsageLine() + u"\n"_s + extraOralUsageLine()
        + u"\n"
          "       zensoria-auswertung --umwandeln mss2014|mss2027 EIN AUS\n"_s
        + classListUsageLine()
        + u"\n"
          "       zensoria-auswertung -h | --help | -v | --version"_s;
}

// The parts about class, planning, extra oral and Kursliste options come from the functions beside
// their parsing, so a change to one of those options belongs there. Each part must bring its own
// line ends, as nothing is put between them.
QString helpText()
{
    return usageLine()
        + u"\n"
          "\n"
          "Wertet gespeicherte Datendateien von Zensoria aus: jede Datei wird geladen wie mit\n"
          "\"Laden\" und ausgewertet wie mit \"Errechnen\".\n"
          "\n"
          "  --json         je Datendatei eine JSON-Zeile statt des Textes\n"
          "  --html DATEI   danach den HTML-Bericht nach DATEI schreiben (nur mit genau\n"
          "                 einer Datendatei; eine vorhandene DATEI wird ersetzt)\n"
          "  --name NAME    der Name im HTML-Bericht (Vorgabe: \"Ihr Name\")\n"
          "  -j N           mit N Threads auswerten (Vorgabe: einer je Prozessor; -j 1\n"
          "                 wertet eine Datei nach der anderen aus); die Ausgabe steht\n"
          "                 immer in der Reihenfolge der Datendateien\n"_s
        + classOptionsHelp() + planningHelp() + extraOralHelp()
        + u"  -h, --help     diese Hilfe\n"
          "  -v, --version  die Programmversion\n"
          "\n"
          "Was zusammengeht: genau eine Ausgabe auf die Standardausgabe (Text, --json oder\n"
          "--csv); --html und --uebersicht schreiben Dateien und gehen mit jeder davon;\n"
          "--ausgabe nur mit --csv; --ziel und --offen nur mit dem Text oder --json, ebenso\n"
          "--zusatzpruefung; -j mit allem.\n"
          "\n"
          "Heutige Regeln (900 Punkte, AbiPrO 2010): eine JSON-Datei mit \"format\":\n"
          "\"zensoria-mss2014\" wird nach den Regeln bis zum Abitur 2026 ausgewertet, eine mit\n"
          "\"zensoria-mss2027\" nach der vorläufigen Tabelle ab dem Abitur 2027; jede andere\n"
          "Datei als Datendatei der 840-Punkte-Regeln. Mit --json nennt \"regelwerk\" je Zeile\n"
          "die Regeln (\"mss840\", \"mss2014\", \"mss2027\"). Den Namen im HTML-Bericht nimmt\n"
          "eine Datei der heutigen Regeln aus ihrem Eintrag \"name\". Den Aufbau der Dateien\n"
          "und jeden Schlüssel der JSON-Zeilen beschreibt \"man zensoria-dokument\".\n"
          "\n"
          "  --umwandeln ZIEL EIN AUS\n"
          "                 schreibt die Datei EIN mit allen Einträgen nach AUS, nur mit den\n"
          "                 Regeln ZIEL (mss2014: bis 2026, mss2027: ab 2027); das Ergebnis\n"
          "                 kann sich dadurch ändern (es wird vorher und nachher genannt)\n"_s
        + classListHelp()
        + u"\n"
          "Rückgabewert: 0, wenn jede Datei ausgewertet wurde (bestanden oder nicht);\n"
          "1, wenn eine Datei nicht geladen werden konnte, die Auswertung vorher abbrach\n"
          "oder der HTML-Bericht oder die Ausgabe nicht geschrieben werden konnte;\n"
          "2 bei falschem Aufruf.\n"_s;
}

QString versionText()
{
    // ZENSORIA_VERSION has to expand to a string literal, because it is joined with its neighbours
    // at compile time.
    return u"zensoria-auswertung " ZENSORIA_VERSION "\n"_s;
}

namespace {

// Each folder among the data files becomes its data files in name order, as
// the class window reads a folder; what it leaves out is named.
QString expandFolders(Options &o)
{
    // Builds a new list in the order of the arguments, with a folder's files in the folder's
    // place: for "a.dat K b.dat" the files of K come between the two. The output follows this
    // order.
    QStringList files;
    for (const QString &file : std::as_const(o.dataFiles)) {
        // An empty argument or a name that is no folder, a file that does not exist included,
        // stays in the list as it is; nothing is refused at this stage.
        if (file.isEmpty() || !QFileInfo(file).isDir()) {
            files.append(file);
            continue;
        }
        const QStringList data = batch::classFolderFiles(file);
        const QStringList skipped = batch::classFolderSkipped(file);
        if (data.isEmpty()) {
            o.folderNotes.append(u"%1: im Ordner gibt es keine Datendateien (*.dat, *.json)"_s.arg(file));
            // Keeps parseCommandLine() from answering that no data file was given when the call
            // did name a folder, only one without data files.
            o.emptyFolder = true;
        }
        files.append(data);
        const QDir dir(file);
        // The overview page gets the skipped files with their folder, because several folders may
        // be given; the note below names the folder once, at its start.
        for (const QString &name : skipped)
            o.skippedFiles.append(dir.filePath(name));
        if (skipped.size() == 1)
            o.folderNotes.append(u"%1: 1 Datei übersprungen, weil sie weder auf .dat noch auf .json endet: %2"_s.arg(
                file, skipped.first()));
        else if (!skipped.isEmpty())
            o.folderNotes.append(u"%1: %2 Dateien übersprungen, weil sie weder auf .dat noch auf .json enden: %3"_s.arg(
                file, QString::number(skipped.size()), skipped.join(u", "_s)));
    }
    o.dataFiles = files;
    return {};
}

} // namespace

// Works in three stages: read the arguments one by one, replace folders by their files, then check
// what goes together. The first error ends the work, and the options may then be filled only in
// part, so look at error before using them.
ParseResult parseCommandLine(const QStringList &arguments)
{
    ParseResult r;
    Options &o = r.options;
    // Needed twice: to refuse a second --name, and at the end to tell whether a name was given
    // without --html.
    bool nameGiven = false;
    bool optionsEnded = false;

    for (int i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        // A lone "-" counts as a data file, and so does everything after "--", which allows a file
        // name like "-x.dat". As optionsEnded is tested first, a second "--" is a file name too.
        if (optionsEnded || arg == u"-" || !arg.startsWith(u'-')) {
            o.dataFiles.append(arg);
            continue;
        }
        if (arg == u"--") {
            optionsEnded = true;
            continue;
        }
        // The loop goes on, so a wrong option after --help is still reported as an error.
        if (arg == u"--help" || arg == u"-h") {
            o.help = true;
            continue;
        }
        if (arg == u"--version" || arg == u"-v") {
            o.version = true;
            continue;
        }
        if (arg == u"--json") {
            o.json = true;
            continue;
        }
        if (arg == u"--csv") {
            o.csv = true;
            continue;
        }
        if (arg == u"--ueberschreiben") {
            o.ueberschreiben = true;
            continue;
        }
        if (isExtraOralOption(arg)) {
            o.zusatzpruefung = true;
            continue;
        }
        // Takes whatever starts with "-j"; "--json" has two dashes and does not match. "-j4"
        // carries its count itself, "-j 4" uses up the next argument through ++i, and "-j" at the
        // end leaves the count empty.
        if (arg.startsWith(u"-j")) {
            // "-j N" or "-jN".
            const QString count = arg.size() > 2 ? arg.mid(2)
                : i + 1 < arguments.size()       ? arguments.at(++i)
                                                 : QString();
            bool ok = false;
            const int threads = count.toInt(&ok);
            // The emptiness test must come before at(0). The digit test refuses "+4" or a leading
            // space, which toInt() would accept; a number too large for int clears ok, and "0"
            // fails the last test.
            if (count.isEmpty() || !count.at(0).isDigit() || !ok || threads < 1) {
                r.error = u"-j braucht eine Anzahl von 1 an"_s;
                return r;
            }
            // A repeated -j is no error, unlike a repeated --html or --name: the last count holds.
            o.threads = threads;
            continue;
        }

        // The two options with a value, as "--html DATEI" or "--html=DATEI".
        QString key = arg;
        std::optional<QString> value;
        // Splits at the first "=", so "--html=a=b.html" has the value "a=b.html". "--html=" has an
        // empty value rather than none and so does not take the next argument.
        if (const qsizetype eq = arg.indexOf(u'='); eq > 0) {
            key = arg.left(eq);
            value = arg.mid(eq + 1);
        }
        // Options without a value were matched in full above, so "--json=x" gets here and is
        // refused as unknown.
        if (key != u"--html" && key != u"--name" && !isClassOption(key) && !isPlanningOption(key)
            && !isClassListOption(key)) {
            r.error = u"unbekannte Option %1"_s.arg(arg);
            return r;
        }
        if (!value) {
            if (i + 1 >= arguments.size()) {
                r.error = u"%1 braucht einen Wert"_s.arg(key);
                return r;
            }
            // The next argument is taken whatever it looks like: "--name --json" sets the name
            // "--json" and does not switch on JSON.
            value = arguments.at(++i);
        }
        if (isClassListOption(key)) {
            r.error = takeClassListOption(o, key, *value);
            if (!r.error.isEmpty())
                return r;
        } else if (isClassOption(key) || isPlanningOption(key)) {
            // Both functions return an error text, which is empty when the value was stored.
            r.error = isClassOption(key) ? takeClassOption(o, key, *value) : takePlanningOption(o, key, *value);
            if (!r.error.isEmpty())
                return r;
        } else if (key == u"--html") {
            if (o.htmlPath) {
                r.error = u"--html ist mehrfach angegeben"_s;
                return r;
            }
            if (value->isEmpty()) {
                r.error = u"--html braucht einen Dateinamen"_s;
                return r;
            }
            o.htmlPath = *value;
        } else {
            // Only --name is left here, since the test for unknown options let no other key
            // through. A new option with a value needs a branch of its own above.
            if (nameGiven) {
                r.error = u"--name ist mehrfach angegeben"_s;
                return r;
            }
            nameGiven = true;
            if (holdsMaskedCharacter(*value)) {
                // The report would carry them raw into the page.
                r.error = u"--name darf keine Steuerzeichen und keine unsichtbaren Formatzeichen enthalten"_s;
                return r;
            }
            o.name = *value;
        }
    }

    // Leaves before any folder is read and before the checks of combinations, so --help also works
    // without a data file.
    if (o.help || o.version)
        return r;
    r.error = expandFolders(o);
    if (!r.error.isEmpty())
        return r;
    // --dokumente and --ueberschreiben lead here even alone, so that classListError() can name the
    // missing partner. The early return skips the demand for a data file and the checks for
    // --html, planning and the extra oral examination; classListError() refuses those options
    // itself.
    if (o.kursliste || o.vorlage || o.alsKursliste || o.dokumente || o.ueberschreiben) {
        r.error = classListError(o);
        if (r.error.isEmpty())
            r.error = classOptionsError(o);
        return r;
    }
    // The order of this chain matters: the branches after the count test call first() and rely on
    // there being one file. Folders are already expanded, so --html accepts a folder that holds a
    // single data file.
    if (o.dataFiles.isEmpty() && !o.emptyFolder) {
        r.error = u"keine Datendatei angegeben"_s;
    } else if (o.htmlPath && o.dataFiles.size() != 1) {
        r.error = u"--html verlangt genau eine Datendatei"_s;
    } else if (o.htmlPath && isSameFile(*o.htmlPath, o.dataFiles.first())) {
        // The report would replace the very data it was made from.
        r.error = u"--html darf nicht die Datendatei selbst sein"_s;
    } else if (o.htmlPath && isSpecialFile(*o.htmlPath)) {
        r.error = u"--html braucht eine gewöhnliche Datei, kein Gerät und keine Pipe"_s;
    }
    // Each check runs only while no error is set, so the first one found is reported.
    // classOptionsError() counts on the --html checks above having been made.
    if (r.error.isEmpty())
        r.error = classOptionsError(o);
    if (r.error.isEmpty())
        r.error = extraOralError(o);
    if (r.error.isEmpty())
        r.error = planningError(o);
    // Sets only the note and leaves error empty, so the call still counts as usable.
    if (r.error.isEmpty() && nameGiven && !o.htmlPath) {
        // The call is valid, but the name goes only into the report: say so
        // rather than lose it unnoticed.
        r.note = u"--name wirkt nur zusammen mit --html; der Name wird nicht verwendet"_s;
    }
    return r;
}

} // namespace zensoria::cli
