// SPDX-License-Identifier: GPL-3.0-or-later
// Program start: the main window, then the four secondary windows, in this
// order; only the main window is shown, and the program ends with it.
#include "ui/MessageBoxDialogs.h"
#include "ui/TFAnwendung.h"
#include "ui/TFKombination.h"
#include "ui/TFName.h"
#include "ui/TFReadMe.h"
#include "ui/TFUeber.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Zensoria"_s);

    // Qt's own texts (the edit menu of the path and number fields) in German,
    // when the translation is installed.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::German, QLocale::Germany), u"qtbase"_s, u"_"_s,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    zensoria::MessageBoxDialogs dialogs;
    zensoria::TFAnwendung FAnwendung(dialogs);
    zensoria::TFKombination FKombination(&FAnwendung);
    zensoria::TFName FName(&FAnwendung);
    zensoria::TFReadMe FReadMe(&FAnwendung);
    zensoria::TFUeber FUeber(&FAnwendung);
    FAnwendung.setSecondaryWindows(&FKombination, &FName, &FReadMe, &FUeber);

    // The secondary windows are only ever hidden, never closed; the main
    // window's close alone ends the run.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&FAnwendung, &zensoria::TFAnwendung::closed, &app, &QApplication::quit);

    FAnwendung.show();
    return QApplication::exec();
}
