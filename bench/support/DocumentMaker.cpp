// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentMaker.h"

#include "abipro2010/DocumentFile.h"
#include "abipro2010/RandomPupils.h" // from tests/

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace zensoria::bench {

using namespace abipro2010;

// Writes numbered JSON documents of random pupils, alternating between the two rule sets. The
// pupils and their extras come from one seeded generator, while the rule breaks and broken texts
// sit at fixed indices. On a failed write it returns the paths finished so far, so a caller
// detects failure by a list shorter than count.
QStringList makeDocuments(const QString &folder, int count, uint32_t seed)
{
    QDir().mkpath(folder);
    QRandomGenerator rng(seed);
    const auto anySize = [](const Document &) { return 0.0; };
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        Document d = testing::randomPupil(rng, i % 2 ? Rules::Ab2027 : Rules::Bis2026, 1.0, anySize);
        d.name = "Schülerin " + std::to_string(i);
        // One pupil in five gets a Bll with 0 to 15 points. The braces evaluate left to right,
        // which keeps the two draws in a fixed order.
        if (rng.bounded(5) == 0)
            d.bll = Bll{"Chemie", int(rng.bounded(16)), rng.bounded(2) == 0};
        if (rng.bounded(9) == 0)
            d.bemerkung = "Bemerkung „" + std::to_string(i) + "“";
        // Some of them break a rule of the document as a whole.
        if (i % 13 == 5)
            d.subjects.front().leistungsfach = !d.subjects.front().leistungsfach;
        // Documents 7, 36, 65 and so on are cut to half their text.
        std::string text = toJson(d);
        if (i % 29 == 7)
            text.resize(text.size() / 2); // broken JSON that still names its format
        const QString path = QDir(folder).filePath(QString::asprintf("%04d.json", i));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size()))
            return paths;
        paths.append(path);
    }
    return paths;
}

} // namespace zensoria::bench
