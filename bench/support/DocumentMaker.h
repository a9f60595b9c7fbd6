// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace zensoria::bench {

// Writes `count` documents of today's rules into `folder` ("0000.json" ...),
// both tables by turns: random pupils as the reference tests make them (most
// of them pass validation, a few with an input error or broken JSON, some
// with a Facharbeit or a BLL), the same for the same seed. Returns the paths.
QStringList makeDocuments(const QString &folder, int count, uint32_t seed);

} // namespace zensoria::bench
