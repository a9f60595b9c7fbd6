// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/TextFailure.h"

#include <QString>

namespace zensoria {

// A failure that ends a handler and reaches the user through the
// application's standard error report. The text is German and complete.
class Failure : public base::TextFailure {
public:
    explicit Failure(QString text) : TextFailure(text.toStdString()), m_text(std::move(text)) { }
    const QString &text() const noexcept { return m_text; }

private:
    QString m_text;
};

} // namespace zensoria
