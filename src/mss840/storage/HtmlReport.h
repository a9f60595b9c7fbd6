// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace zensoria::mss840 {

class Notenblatt;

// The report's bytes: cp1252, every line ended by CR LF, the last included.
// Every text taken from the sheet or the name is escaped as HTML text.
QByteArray htmlReport(const Notenblatt &sheet, const QString &name);

} // namespace zensoria::mss840
