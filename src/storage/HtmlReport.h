// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace zensoria {

class Notenblatt;

// The report's bytes: cp1252, every line ended by CR LF, the last included.
// Every text taken from the sheet or the name is escaped as HTML text.
QByteArray htmlReport(const Notenblatt &sheet, const QString &name);

// "&", "<", ">" and the double quote as entities; everything else unchanged.
QString htmlEscaped(const QString &text);

} // namespace zensoria
