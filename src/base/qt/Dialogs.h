// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zensoria {

// The three modal dialogs the logic needs of whoever shows it: the windows
// answer with message boxes, the tests and the command line with a script.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Question with a stop icon and the buttons Yes and No; true means Yes.
    virtual bool ask(const QString &text, const QString &caption) = 0;
    // Plain message with one OK button, captioned with the application title.
    virtual void message(const QString &text) = 0;
    // Error box with a stop icon and one OK button.
    virtual void errorBox(const QString &text, const QString &caption) = 0;
};

// Hands every dialog on to other dialogs; a subclass changes or notes the
// ones it is about.
class ForwardingDialogs : public Dialogs {
public:
    explicit ForwardingDialogs(Dialogs &inner) : m_inner(inner) { }
    bool ask(const QString &text, const QString &caption) override { return m_inner.ask(text, caption); }
    void message(const QString &text) override { m_inner.message(text); }
    void errorBox(const QString &text, const QString &caption) override { m_inner.errorBox(text, caption); }

private:
    Dialogs &m_inner;
};

} // namespace zensoria
