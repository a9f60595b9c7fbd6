// SPDX-License-Identifier: GPL-3.0-or-later
// Writes random pupils of both tables as documents, for the module's test
// against the program: make_web_pupils FOLDER COUNT SEED writes COUNT
// documents of each table (mss2014-000.json …, mss2027-000.json …).

#include "abipro2010/DocumentFile.h"

#include "abipro2010/RandomPupils.h"

#include <QFile>
#include <QRandomGenerator>
#include <QString>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;
using namespace zensoria::abipro2010;

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fputs("Aufruf: make_web_pupils ORDNER ANZAHL STARTWERT\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int count = QString::fromLatin1(argv[2]).toInt();
    QRandomGenerator rng(QString::fromLatin1(argv[3]).toUInt());
    for (const Rules rules : {Rules::Bis2026, Rules::Ab2027}) {
        for (int i = 0; i < count; ++i) {
            // Every search size is small enough: the pupils keep all their courses.
            const Document d = testing::randomPupil(rng, rules, 1, [](const Document &) { return 0.0; });
            const QString name = u"%1/%2-%3.json"_s.arg(folder, rules == Rules::Bis2026 ? u"mss2014"_s : u"mss2027"_s)
                                     .arg(i, 3, 10, QChar(u'0'));
            const std::string bytes = toJson(d);
            QFile file(name);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) < 0) {
                std::fprintf(stderr, "%s: nicht geschrieben\n", qPrintable(name));
                return 1;
            }
        }
    }
    return 0;
}
