// Writes a few real records with the program's own writer into the folder
// given as the argument: the seeds of fuzz/corpus/laden.
#include "sheet/Notenblatt.h"
#include "sheet/ScriptedDialogs.h"
#include "storage/Notendatensatz.h"

#include <QFile>
#include <QDir>
#include <QString>
#include <cstdio>

using namespace zensoria;

namespace {

void save(const QString &folder, const QString &name, int combination, int lk, int gk, const QString &bll,
          const QString &path)
{
    ScriptedDialogs d(true);
    Notenblatt s(d);
    s.setChecked(QStringLiteral("NautoAus"), true);
    s.setText(QStringLiteral("EKN"), QString::number(combination));
    Pnummer(s);
    int v = combination;
    for (const QString &n : s.names())
        if (s.field(n).rule == Rule::Change && n != u"EBLL")
            s.setText(n, QString::number(v++ % 16));
    if (lk)
        s.setChecked(QStringLiteral("RBLK%1").arg(lk), true);
    if (gk)
        s.setChecked(QStringLiteral("RBGK%1").arg(gk), true);
    s.setText(QStringLiteral("EBLL"), bll);
    s.setText(QStringLiteral("EGK2"), QStringLiteral("Französisch"));
    // The record keeps the path it was saved under; it is written where the
    // corpus wants it.
    s.setText(QStringLiteral("EADD"), path);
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
    save(folder, QStringLiteral("kombination8.dat"), 8, 2, 3, QStringLiteral("0"), QStringLiteral("C:\\abi.dat"));
    save(folder, QStringLiteral("kombination25-bll.dat"), 25, 0, 0, QStringLiteral("13"), QStringLiteral("abi.dat"));
    save(folder, QStringLiteral("kombination1-langer-pfad.dat"), 1, 1, 1, QStringLiteral("0"),
         QStringLiteral("/tmp/ein/sehr/langer/Pfad/zu/den/Abiturnoten.dat"));
    return 0;
}
