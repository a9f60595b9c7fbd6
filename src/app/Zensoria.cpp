// SPDX-License-Identifier: GPL-3.0-or-later
// Program start: the command line, then the main window and the four
// secondary windows, in this order; only the main window is shown, and the
// program ends with it.
#include "app/DesktopIdentity.h"
#include "app/ProgramWindows.h"
#include "app/StartFile.h"
#include "app/StartOptions.h"
#include "ui/MessageBoxDialogs.h"
#include "ui/QtTexts.h"
#include "ui/mss840/TFAnwendung.h"
#include "ui/mss840/TFKombination.h"
#include "ui/mss840/TFName.h"
#include "ui/mss840/TFReadMe.h"
#include "ui/mss840/TFUeber.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace {

// False when the bytes did not all arrive (a full disk, a closed stream).
bool write(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size());
    return std::fflush(stream) == 0 && written;
}

// Qt finds no platform without one of these (or -platform) and would only
// abort with its own English message.
bool displayGiven(const QStringList &arguments)
{
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char *value = std::getenv(variable); value && *value)
            return true;
    for (const QString &a : arguments)
        if (a == u"-platform" || a == u"--platform" || a.startsWith(u"-platform=") || a.startsWith(u"--platform="))
            return true;
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // Read before the application object exists: help, version and a wrong
    // call must work without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const zensoria::StartOptions options = zensoria::parseStartArguments(arguments);
    if (options.help)
        return write(stdout, zensoria::startHelpText()) ? 0 : 1;
    if (options.version)
        return write(stdout, zensoria::startVersionText()) ? 0 : 1;
    if (!options.error.isEmpty()) {
        write(stderr,
            u"zensoria: "_s + options.error + u'\n' + zensoria::startUsageLine() + u"\nMehr dazu: zensoria --help\n"_s);
        return 2;
    }
    if (!displayGiven(arguments)) {
        write(stderr,
            u"zensoria: Es gibt keinen Bildschirm: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.\n"
            "Bitte in einer grafischen Sitzung starten; ausgewertet ohne Fenster wird mit\n"
            "zensoria-auswertung.\n"_s);
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Zensoria"_s);
    zensoria::applyDesktopIdentity();

    // Qt's own texts (the edit menu of the path and number fields, the file
    // dialogs, the names of keys) in German, when the translation is installed.
    zensoria::useGermanQtTexts();

    zensoria::MessageBoxDialogs dialogs;
    zensoria::TFAnwendung FAnwendung(dialogs);
    zensoria::TFKombination FKombination(&FAnwendung);
    zensoria::TFName FName(&FAnwendung);
    zensoria::TFReadMe FReadMe(&FAnwendung);
    zensoria::TFUeber FUeber(&FAnwendung);
    FAnwendung.setSecondaryWindows(&FKombination, &FName, &FReadMe, &FUeber);
    zensoria::ProgramWindows windows(FAnwendung, dialogs);

    // The secondary windows are only ever hidden, never closed; the main
    // window's close alone ends the run.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&FAnwendung, &zensoria::TFAnwendung::closed, &app, &QApplication::quit);

    FAnwendung.show();
    // After show, so that a failed load's error box and the rules question
    // stand over the window.
    if (!options.dataFile.isEmpty())
        zensoria::loadAtStart(FAnwendung, options.dataFile);
    else if (options.newDocument)
        windows.newDocument();
    return QApplication::exec();
}
