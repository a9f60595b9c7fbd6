// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace zensoria {

// The question every window with entries asks before they would be lost:
// "Speichern", "Verwerfen" or "Abbrechen". The windows show the real box; a
// test hands in a double that answers at once.
class UnsavedChangesQuestion {
public:
    enum class Answer { Save, Discard, Cancel };

    virtual ~UnsavedChangesQuestion() = default;
    virtual Answer unsavedChanges(QWidget *parent, const QString &text) = 0;
};

// The real question: a warning box captioned with the application title,
// "Speichern" the default, Escape "Abbrechen".
UnsavedChangesQuestion::Answer askAboutUnsavedChanges(QWidget *parent, const QString &text);

// The real question as the seam, for the windows that are given none.
UnsavedChangesQuestion &standardUnsavedChangesQuestion();

} // namespace zensoria
