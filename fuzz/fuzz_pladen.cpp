// SPDX-License-Identifier: GPL-3.0-or-later
// PLaden on arbitrary file contents, over a sheet that was set up first.
// A refused file leaves the sheet exactly as it was; an accepted one leaves
// every point and examination cell at 0..15 and EKN at 1..27; saving right
// after the load and loading that again gives the same sheet.
#include "sheet/Notenblatt.h"
#include "sheet/ScriptedDialogs.h"
#include "storage/DataFile.h"
#include "storage/Notendatensatz.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;

namespace {

QString g_path;

[[noreturn]] void fault(const char *what, const QString &detail = {})
{
    std::fprintf(stderr, "fuzz_pladen: %s %s\n", what, qPrintable(detail));
    std::abort();
}

void writeFile(const QByteArray &data)
{
    QFile f(g_path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size())
        fault("cannot write the input file");
}

// A sheet in the middle of its use: a combination applied, names refined,
// points entered, results shown, the BLL on, a few bold cells.
void setUp(Notenblatt &s)
{
    s.setChecked(u"NautoEin"_s, true);
    s.setText(u"EKN"_s, u"12"_s);
    Pnummer(s);
    s.setText(u"ELK1N"_s, u"Mathe"_s);
    s.setText(u"EWK2"_s, u"Philosophie"_s);
    int v = 0;
    for (const QString &name : s.names())
        if (s.field(name).rule == Rule::Change)
            s.setText(name, QString::number(v++ % 16));
    s.setChecked(u"RBLK3"_s, true);
    s.setChecked(u"RBGK5"_s, true);
    s.setChecked(u"CBBLL"_s, true);
    s.setShown(u"Lbest"_s, true);
    s.setText(u"LLKqup"_s, u"150"_s);
    s.setBold(u"EGK2_12_2"_s, true);
    s.setText(u"EADD"_s, g_path);
}

QString difference(const Notenblatt &a, const Notenblatt &b)
{
    if (a.kombinationsnummer() != b.kombinationsnummer())
        return u"Kombinationsnummer"_s;
    for (size_t i = 0; i < a.fields().size(); ++i) {
        const Field &x = a.fields()[i], &y = b.fields()[i];
        if (x.text != y.text || x.shown != y.shown || x.checked != y.checked || x.enabled != y.enabled
            || x.bold != y.bold || x.colour != y.colour || x.menu != y.menu || x.line != y.line)
            return x.name;
    }
    return {};
}

bool refused(const ScriptedDialogs &d)
{
    for (const auto &e : d.log())
        if (e.kind == ScriptedDialogs::Kind::ErrorBox)
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Memory-backed when the system has it: every run writes the file twice.
    static QTemporaryDir dir(QDir(u"/dev/shm"_s).exists() ? u"/dev/shm/zensoria-fuzz-XXXXXX"_s
                                                          : QDir::tempPath() + u"/zensoria-fuzz-XXXXXX"_s);
    if (!dir.isValid())
        fault("no temporary folder");
    g_path = dir.filePath(u"abi.dat"_s);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    writeFile(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));

    static ScriptedDialogs untouchedDialogs(true);
    static Notenblatt *untouchedSheet = [] {
        auto *s = new Notenblatt(untouchedDialogs);
        setUp(*s);
        return s;
    }();
    const Notenblatt &untouched = *untouchedSheet; // the set-up is the same every time

    ScriptedDialogs dialogs(true);
    Notenblatt sheet(dialogs);
    setUp(sheet);
    dialogs.clear();

    PLaden(sheet);
    if (refused(dialogs)) {
        if (dialogs.log().size() != 1)
            fault("more than the error box on a refused file");
        const QString d = difference(sheet, untouched);
        if (!d.isEmpty())
            fault("a refused file changed", d);
        return 0;
    }
    if (size < size_t(record::kSize))
        fault("a short file was accepted");
    for (const Field &f : sheet.fields()) {
        if (f.rule == Rule::Change) {
            const int32_t v = sheet.value(f.name);
            if (v < 0 || v > 15)
                fault("cell out of range", f.name);
        }
    }
    const int32_t kn = sheet.value(u"EKN"_s);
    if (kn < 1 || kn > 27)
        fault("EKN out of range");

    // Save and load again: the same sheet. A stored combination outside 1..27
    // applies no row of the table, while the saved record carries the "1"
    // that EKN then shows; from that record on, a round trip changes nothing.
    const auto reload = [](const Notenblatt &from, Notenblatt &to, ScriptedDialogs &d) {
        writeFile(record::toByteArray(record::fromSheet(from)));
        setUp(to);
        PLaden(to);
        if (refused(d))
            fault("the program's own record was refused");
    };
    ScriptedDialogs once(true);
    Notenblatt normalised(once);
    const bool noRow = data[421] < 1 || data[421] > 27;
    if (noRow)
        reload(sheet, normalised, once);
    const Notenblatt &first = noRow ? normalised : sheet;
    ScriptedDialogs again(true);
    Notenblatt reloaded(again);
    reload(first, reloaded, again);
    const QString d = difference(first, reloaded);
    if (!d.isEmpty())
        fault("save and load again differ at", d);
    return 0;
}
