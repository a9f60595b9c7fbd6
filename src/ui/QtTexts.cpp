// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

// Installs Qt's own German texts for the application and tells whether they loaded. It needs an
// existing application object and returns false without one.
bool useGermanQtTexts()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    // Once per application: the translator is the application's child.
    if (auto *done = app->findChild<QTranslator *>(u"germanQtTexts"_s, Qt::FindDirectChildrenOnly))
        return !done->isEmpty();
    auto *texts = new QTranslator(app);
    // Named before loading, so a failed attempt is remembered too: the next call finds the empty
    // translator and returns false without loading again.
    texts->setObjectName(u"germanQtTexts"_s);
    if (!texts->load(QLocale(QLocale::German, QLocale::Germany), u"qtbase"_s, u"_"_s,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(texts);
    return true;
}

} // namespace zensoria
