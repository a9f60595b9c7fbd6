// SPDX-License-Identifier: GPL-3.0-or-later
// make_data_files FOLDER COUNT [SEED]: writes COUNT data files into FOLDER for
// the benchmarks and for comparing the output of two builds.

#include "DataFileMaker.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3 || args.at(2).toInt() < 1) {
        std::fprintf(stderr, "usage: make_data_files FOLDER COUNT [SEED]\n");
        return 2;
    }
    const int count = args.at(2).toInt();
    const uint32_t seed = args.size() > 3 ? args.at(3).toUInt() : 20261222u;
    if (zensoria::bench::makeDataFiles(args.at(1), count, seed).size() != count) {
        std::fprintf(stderr, "make_data_files: cannot write the files into %s\n", qPrintable(args.at(1)));
        return 1;
    }
    return 0;
}
