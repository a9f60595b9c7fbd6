// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DesktopIdentity.h"

#include <QGuiApplication>
#include <QIcon>

using namespace Qt::Literals::StringLiterals;

#ifndef ZENSORIA_DESKTOP_ID
#error "ZENSORIA_DESKTOP_ID must be defined by the build"
#endif

namespace zensoria {

// Derives the desktop entry name, the theme icon name and the built-in icon paths from the one id
// that the build defines.
QString desktopId()
{
    return QString::fromLatin1(ZENSORIA_DESKTOP_ID);
}

void applyDesktopIdentity()
{
    const QString id = desktopId();
    QGuiApplication::setDesktopFileName(id);
    // Filled first because fromTheme takes it as the fallback.
    QIcon builtIn;
    for (int size : {48, 128, 256})
        builtIn.addFile(u":/icons/%1-%2.png"_s.arg(id).arg(size), QSize(size, size));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(id, builtIn));
}

} // namespace zensoria
