// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/ProgramWindows.h"
#include "ui/classoverview/ClassWindow.h"
#include "ui/mss840/PlannerWindow.h"
#include "ui/mss840/TFAnwendung.h"
#include "ui/mss840/TFKombination.h"
#include "ui/mss840/TFName.h"
#include "ui/mss840/TFReadMe.h"
#include "ui/mss840/TFUeber.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include <stdexcept>
#include <utility>

namespace zensoria::testing {

// The five windows as the program creates them: the main window with the
// dialogs of the test, then the four secondary windows, handed to it, and the
// program's other windows wired to it. None is shown yet.
template <class TestDialogs> struct FiveWindows {
    template <class... Args> explicit FiveWindows(Args &&...args) : dialogs(std::forward<Args>(args)...)
    {
        main.setSecondaryWindows(&kombination, &name, &readMe, &ueber);
    }

    TestDialogs dialogs;
    TFAnwendung main{dialogs};
    TFKombination kombination{&main};
    TFName name{&main};
    TFReadMe readMe{&main};
    TFUeber ueber{&main};
    ProgramWindows otherWindows{main, dialogs};
};

// The child of that name and type; a missing one is a fault of the test.
template <class W = QWidget> W *child(QObject &parent, const QString &name)
{
    W *w = parent.findChild<W *>(name);
    if (!w)
        throw std::logic_error("no widget " + name.toStdString());
    return w;
}

// Opens the planner (else the class window) from the main window's menu
// item, as the user does, and gives it; nullptr when none opened.
inline QWidget *openBeside(TFAnwendung &main, bool planner)
{
    if (planner) {
        main.openPlanner();
        return main.findChild<PlannerWindow *>();
    }
    child<QAction>(main, QString::fromLatin1("openClassWindow"))->trigger();
    return main.findChild<ClassWindow *>();
}

// Makes the page that holds `w` the current one.
inline void showPageOf(TFAnwendung &main, QWidget *w)
{
    auto *notebook = main.findChild<QTabWidget *>(QString::fromLatin1("TabbedNotebook1"));
    for (int i = 0; i < notebook->count(); ++i)
        if (notebook->widget(i)->isAncestorOf(w))
            notebook->setCurrentIndex(i);
    QCoreApplication::sendPostedEvents();
}

// Replaces the whole text of an edit of the main window by typing, key by key.
inline void typeInto(TFAnwendung &main, QLineEdit *e, const QString &keys)
{
    showPageOf(main, e);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, keys);
}

// Clicks a button of the main window; a choice button takes clicks on its
// mark and caption only.
inline void clickOn(TFAnwendung &main, QAbstractButton *b)
{
    showPageOf(main, b);
    const bool choice = qobject_cast<QRadioButton *>(b) || qobject_cast<QCheckBox *>(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, choice ? QPoint(6, b->height() / 2) : QPoint());
}

} // namespace zensoria::testing
