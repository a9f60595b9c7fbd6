// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/qt/Dialogs.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <optional>
#include <stdexcept>

namespace zensoria {

// Answers questions from a queue and records every dialog in order, so a test
// (or the command-line evaluator) sees exactly what a user would have been told.
class ScriptedDialogs : public Dialogs {
public:
    enum class Kind { Ask, Message, ErrorBox };
    struct Entry {
        Kind kind;
        QString text;
        QString caption; // empty for a plain message
        bool operator==(const Entry &) const = default;
    };

    // Without a fallback an unexpected question throws, which fails the test.
    explicit ScriptedDialogs(std::optional<bool> fallbackAnswer = std::nullopt) : m_fallback(fallbackAnswer) { }

    void answer(bool yes) { m_answers.enqueue(yes); }

    bool ask(const QString &text, const QString &caption) override
    {
        m_log.append({Kind::Ask, text, caption});
        if (!m_answers.isEmpty())
            return m_answers.dequeue();
        if (m_fallback)
            return *m_fallback;
        throw std::logic_error("unexpected question: " + text.toStdString());
    }
    void message(const QString &text) override { m_log.append({Kind::Message, text, {}}); }
    void errorBox(const QString &text, const QString &caption) override
    {
        m_log.append({Kind::ErrorBox, text, caption});
    }

    const QList<Entry> &log() const { return m_log; }
    // The texts alone, in order.
    QStringList texts() const
    {
        QStringList out;
        for (const Entry &e : m_log)
            out.append(e.text);
        return out;
    }
    int pendingAnswers() const { return int(m_answers.size()); }
    void clear()
    {
        m_log.clear();
        m_answers.clear();
    }

private:
    QQueue<bool> m_answers;
    QList<Entry> m_log;
    std::optional<bool> m_fallback;
};

} // namespace zensoria
