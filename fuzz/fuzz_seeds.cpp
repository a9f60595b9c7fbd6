// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a few real records with the program's own writer into the folder
// given as the argument: the seeds of fuzz/corpus/pladen.
#include "base/qt/ScriptedDialogs.h"
#include "mss840/sheet/Notenblatt.h"
#include "mss840/storage/Notendatensatz.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::mss840;

namespace {

void save(const QString &folder, const QString &name, int combination, int lk, int gk, const QString &bll,
    const QString &path)
{
    ScriptedDialogs d(true);
    Notenblatt s(d);
    s.setChecked(u"NautoAus"_s, true);
    s.setText(u"EKN"_s, QString::number(combination));
    Pnummer(s);
    int v = combination;
    for (const QString &n : s.names())
        if (s.field(n).rule == Rule::Change && n != u"EBLL")
            s.setText(n, QString::number(v++ % 16));
    if (lk)
        s.setChecked(u"RBLK%1"_s.arg(lk), true);
    if (gk)
        s.setChecked(u"RBGK%1"_s.arg(gk), true);
    s.setText(u"EBLL"_s, bll);
    s.setText(u"EGK2"_s, u"Französisch"_s);
    // The record keeps the path it was saved under; it is written where the
    // corpus wants it.
    s.setText(u"EADD"_s, path);
    QFile f(folder + u'/' + name);
    const QByteArray bytes = record::toByteArray(record::fromSheet(s));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    save(folder, u"kombination8.dat"_s, 8, 2, 3, u"0"_s, u"C:\\abi.dat"_s);
    save(folder, u"kombination25-bll.dat"_s, 25, 0, 0, u"13"_s, u"abi.dat"_s);
    save(folder, u"kombination1-langer-pfad.dat"_s, 1, 1, 1, u"0"_s,
        u"/tmp/ein/sehr/langer/Pfad/zu/den/Abiturnoten.dat"_s);
    return 0;
}
