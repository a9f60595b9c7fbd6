// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zensoria {

// "&", "<", ">" and the double quote as entities; everything else unchanged.
QString htmlEscaped(const QString &text);

} // namespace zensoria
