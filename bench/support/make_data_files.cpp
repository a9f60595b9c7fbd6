// SPDX-License-Identifier: GPL-3.0-or-later
// make_data_files FOLDER COUNT [SEED]: writes COUNT data files into FOLDER for
// the benchmarks and for comparing the output of two builds;
// make_data_files --dokumente FOLDER COUNT [SEED] writes documents of today's
// rules (both tables) instead.

#include "DataFileMaker.h"
#include "DocumentMaker.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    const bool documents = args.size() > 1 && args.at(1) == QLatin1String("--dokumente");
    if (documents)
        args.removeAt(1);
    if (args.size() < 3 || args.at(2).toInt() < 1) {
        std::fprintf(stderr, "usage: make_data_files [--dokumente] FOLDER COUNT [SEED]\n");
        return 2;
    }
    const int count = args.at(2).toInt();
    const uint32_t seed = args.size() > 3 ? args.at(3).toUInt() : 20261222u;
    const QStringList written = documents ? zensoria::bench::makeDocuments(args.at(1), count, seed)
                                          : zensoria::bench::makeDataFiles(args.at(1), count, seed);
    if (written.size() != count) {
        std::fprintf(stderr, "make_data_files: cannot write the files into %s\n", qPrintable(args.at(1)));
        return 1;
    }
    return 0;
}
