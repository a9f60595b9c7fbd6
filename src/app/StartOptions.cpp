// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartOptions.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

using namespace Qt::Literals::StringLiterals;

#ifndef ZENSORIA_VERSION
#error "ZENSORIA_VERSION must be defined by the build"
#endif

namespace zensoria {

namespace {

// The options every Qt program understands (QGuiApplication, QApplication
// and the X11 platform), so that the parser does not call them unknown.
// The application object removes them from the arguments later on.
const char16_t *const kQtValueOptions[] = {u"platform", u"platformpluginpath", u"platformtheme", u"plugin",
    u"qmljsdebugger", u"qwindowgeometry", u"qwindowicon", u"qwindowtitle", u"session", u"style", u"stylesheet",
    u"display", u"geometry"};
const char16_t *const kQtFlagOptions[] = {u"reverse", u"widgetcount", u"nograb", u"dograb", u"sync"};

QString joined(const QStringList &names)
{
    QStringList dashed;
    for (const QString &n : names)
        dashed.append((n.size() == 1 ? u"-"_s : u"--"_s) + n);
    return dashed.join(u", "_s);
}

} // namespace

StartOptions parseStartArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    // "-platform offscreen" is one option with a value, as Qt reads it, not
    // the letters p, l, a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{u"h"_s, u"help"_s});
    const QCommandLineOption version(QStringList{u"v"_s, u"version"_s});
    const QCommandLineOption newDocument(u"neues-dokument"_s);
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(newDocument);
    for (const char16_t *name : kQtValueOptions) {
        QCommandLineOption qt(QString::fromUtf16(name), QString(), u"wert"_s);
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }
    for (const char16_t *name : kQtFlagOptions) {
        QCommandLineOption qt(QString::fromUtf16(name));
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }

    StartOptions o;
    const bool parsed = parser.parse(arguments.isEmpty() ? QStringList{u"zensoria"_s} : arguments);
    o.help = parser.isSet(help);
    o.version = parser.isSet(version);
    // Help and version are answered even on an otherwise wrong line, as the
    // user asked for exactly that.
    if (o.help || o.version)
        return o;

    if (!parsed) {
        // The parser's own texts are English; the only faults it can find
        // here are unknown options and a Qt option without its value.
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            o.error =
                (unknown.size() == 1 ? u"unbekannte Option %1"_s : u"unbekannte Optionen %1"_s).arg(joined(unknown));
        else
            o.error = u"eine Option von Qt braucht einen Wert"_s;
        return o;
    }
    o.newDocument = parser.isSet(newDocument);
    const QStringList files = parser.positionalArguments();
    if (o.newDocument && !files.isEmpty()) {
        o.error = u"--neues-dokument geht nicht mit einer Datendatei"_s;
    } else if (files.size() > 1) {
        o.error = u"höchstens eine Datendatei (angegeben: %1)"_s.arg(files.size());
    } else if (files.size() == 1) {
        if (files.first().isEmpty())
            o.error = u"der Name der Datendatei ist leer"_s;
        else
            o.dataFile = files.first();
    }
    return o;
}

QString startUsageLine()
{
    return u"Aufruf: zensoria [--neues-dokument | DATENDATEI]"_s;
}

QString startHelpText()
{
    return startUsageLine()
        + u"\n"
          "\n"
          "Zensoria rechnet das Abiturergebnis der Mainzer Studienstufe aus. Mit einer\n"
          "Datendatei startet das Programm mit ihrem Inhalt, so als wäre ihr Pfad unter\n"
          "\"Adresse zum Speichern\" eingetragen und \"Laden\" gedrückt worden; lässt sie\n"
          "sich nicht laden, meldet das Programm den Fehler und zeigt das leere Blatt.\n"
          "Ein Dokument der heutigen Regeln (JSON, \"zensoria-mss2014\" oder\n"
          "\"zensoria-mss2027\") öffnet sich im eigenen Fenster dieser Regeln.\n"
          "\n"
          "      --neues-dokument  ein neues Dokument der heutigen Regeln (900 Punkte);\n"
          "                        fragt wie \"Extras\" > \"Neues Dokument (900 Punkte)…\",\n"
          "                        welche Regeln gelten\n"
          "  -h, --help            diese Hilfe\n"
          "  -v, --version         die Programmversion\n"
          "\n"
          "Dazu versteht das Programm die üblichen Optionen von Qt, etwa -platform oder\n"
          "-style. Eine Datendatei, deren Name mit \"-\" beginnt, steht nach \"--\".\n"
          "Ausgewertet ohne Fenster wird mit zensoria-auswertung.\n"
          "\n"
          "Rückgabewert: 0 nach dem Beenden des Programms, 1 ohne grafische Sitzung,\n"
          "2 bei falschem Aufruf.\n"_s;
}

QString startVersionText()
{
    return u"zensoria " ZENSORIA_VERSION "\n"_s;
}

} // namespace zensoria
