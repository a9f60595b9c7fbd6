// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/abipro2010/WindowDialogs.h"

#include <QQueue>
#include <QStringList>
#include <stdexcept>

namespace zensoria::testing {

// The main window's dialogs of today's rules, answered from queues: the rules
// question, and the unsaved-entries question (whose texts it notes). An
// unsaved-entries question that no test expected fails the test.
class AnsweringWindowDialogs : public WindowDialogs {
public:
    QQueue<std::optional<abipro2010::Rules>> rules;
    QQueue<UnsavedAnswer> unsaved;
    QStringList asked;

    QString openFileName(QWidget *, const QString &, const QString &) override { return {}; }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    UnsavedAnswer unsavedChanges(QWidget *, const QString &text) override
    {
        asked.append(text);
        if (unsaved.isEmpty())
            throw std::logic_error("unexpected unsaved-changes question");
        return unsaved.dequeue();
    }
    std::optional<abipro2010::Rules> chooseRules(QWidget *, const QString &) override
    {
        return rules.isEmpty() ? std::nullopt : rules.dequeue();
    }
    bool confirm(QWidget *, const QString &, const QString &) override { return false; }
    bool print(QWidget *, QPrinter &) override { return false; }
};

} // namespace zensoria::testing
