// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ClassOptions.h"

#include "cli/CommandLine.h"

using namespace Qt::Literals::StringLiterals;

namespace zensoria::cli {

namespace {

// Points into the caller's options instead of copying the paths, so it is good only as long as
// those options exist.
struct Target {
    const char16_t *option;
    const std::optional<QString> *path;
};

} // namespace

bool isClassOption(const QString &key)
{
    return key == u"--ausgabe" || key == u"--uebersicht";
}

// Ask isClassOption() first: a key other than --ausgabe is stored as the path of --uebersicht.
QString takeClassOption(Options &o, const QString &key, const QString &value)
{
    std::optional<QString> &target = key == u"--ausgabe" ? o.ausgabePath : o.uebersichtPath;
    if (target)
        return u"%1 ist mehrfach angegeben"_s.arg(key);
    // Catches "--ausgabe=" as well, whose value is present but empty. A stored path is therefore
    // not empty.
    if (value.isEmpty())
        return u"%1 braucht einen Dateinamen"_s.arg(key);
    target = value;
    return {};
}

QString classOptionsError(const Options &o)
{
    if (o.json && o.csv)
        return u"--json und --csv schließen einander aus: nur eine Ausgabe geht auf die Standardausgabe"_s;
    // --vorlage is the exception, because its template may go to --ausgabe without any CSV table.
    if (o.ausgabePath && !o.csv && !o.vorlage)
        return u"--ausgabe gilt nur zusammen mit --csv"_s;
    // The planner answers per file on standard output: text or JSON, no table.
    if ((o.ziel || o.offen) && o.csv)
        return u"--ziel und --offen gehen nur mit der Textausgabe oder --json, nicht mit --csv"_s;
    if ((o.ziel || o.offen) && o.uebersichtPath)
        return u"--ziel und --offen gehen nicht zusammen mit --uebersicht"_s;

    // --html has to stay first: the loop skips the data file and device checks for index 0, which
    // parseCommandLine() has made itself.
    const Target targets[] = {
        {u"--html", &o.htmlPath}, {u"--ausgabe", &o.ausgabePath}, {u"--uebersicht", &o.uebersichtPath}};
    for (size_t i = 0; i < std::size(targets); ++i) {
        const Target &t = targets[i];
        if (!*t.path)
            continue;
        const QString option = QString::fromUtf16(t.option);
        if (i > 0) { // --html has been checked with its own texts
            for (const QString &file : o.dataFiles)
                if (isSameFile(**t.path, file))
                    return u"%1 darf keine der Datendateien sein"_s.arg(option);
            if (isSpecialFile(**t.path))
                return u"%1 braucht eine gewöhnliche Datei, kein Gerät und keine Pipe"_s.arg(option);
        }
        // Comparing only with earlier entries looks at each pair once: --ausgabe against --html,
        // then --uebersicht against both. Two outputs with one target would leave only the one
        // written last.
        for (size_t j = 0; j < i; ++j)
            if (*targets[j].path && isSameFile(**targets[j].path, **t.path))
                return u"%1 und %2 dürfen nicht dieselbe Datei sein"_s.arg(
                    QString::fromUtf16(targets[j].option), option);
    }
    return {};
}

// helpText() appends the next options directly, so the text has to end with a newline.
QString classOptionsHelp()
{
    return u"  --csv          statt des Textes eine CSV-Tabelle der ganzen Klasse (UTF-8 mit\n"
           "                 BOM, \";\" als Trenner, CRLF): Datei;Regelwerk;Name;Block I;\n"
           "                 Block II;Gesamt;Note;Bestanden;Gründe\n"
           "  --ausgabe DATEI  die CSV-Tabelle in DATEI statt auf die Standardausgabe\n"
           "                 (nur mit --csv; eine vorhandene DATEI wird ersetzt)\n"
           "  --uebersicht DATEI  zusätzlich eine HTML-Übersicht der Klasse nach DATEI\n"
           "                 schreiben (Anzahlen, Notenschnitt, Notenverteilung, Tabelle)\n"_s;
}

} // namespace zensoria::cli
