// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramWindows.h"

#include "ui/ErrorReport.h"
#include "ui/abipro2010/GesamtqualifikationEntry.h"
#include "ui/classoverview/ClassWindow.h"

#include <QAction>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

// Adds two items to the Extras menu of the main window and registers itself there as the handler
// for files and windows outside the 840 sheet. Menu clicks, files to open and the closing of
// windows then arrive here and are passed on to the functions of the respective windows. The
// destructor undoes both steps.
ProgramWindows::ProgramWindows(TFAnwendung &main, Dialogs &dialogs) : m_main(main), m_dialogs(dialogs)
{
    QMenu *extras = main.extrasMenu();
    auto *newDocumentItem = new QAction(u"Neues Dokument (900 Punkte)…"_s, extras);
    newDocumentItem->setObjectName(u"newGesamtqualifikation"_s);
    extras->insertAction(extras->actions().value(0), newDocumentItem);
    QObject::connect(newDocumentItem, &QAction::triggered, extras, [this] { newDocument(); });

    QAction *classItem = extras->addAction(u"Klasse auswerten…"_s);
    classItem->setObjectName(u"openClassWindow"_s);
    QObject::connect(classItem, &QAction::triggered, extras, [this] { openClassWindow(); });

    main.setOtherWindows(this);
}

ProgramWindows::~ProgramWindows()
{
    m_main.setOtherWindows(nullptr);
    // The items belong to the menu and their handlers capture this object, so they must go with
    // it. They are found by the object names set in the constructor; change both together.
    for (const char16_t *name : {u"newGesamtqualifikation", u"openClassWindow"})
        delete m_main.extrasMenu()->findChild<QAction *>(QString::fromUtf16(name));
}

void ProgramWindows::newDocument()
{
    runGuarded(m_dialogs, [this] { newGesamtqualifikationDocument(m_dialogs, &m_main, m_windowDialogs); });
}

void ProgramWindows::openClassWindow()
{
    runGuarded(m_dialogs, [this] { ClassWindow::open(&m_main); });
}

bool ProgramWindows::openFile(const QString &path)
{
    // False leaves the path to the caller.
    if (!isGesamtqualifikationFile(path))
        return false;
    openGesamtqualifikationFile(path, m_dialogs, m_windowDialogs);
    return true;
}

bool ProgramWindows::closeAll()
{
    return closeAllGesamtqualifikationWindows();
}

} // namespace zensoria
