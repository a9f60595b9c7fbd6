// SPDX-License-Identifier: GPL-3.0-or-later
// PLaden on arbitrary file contents, over a sheet that was set up first.
// A refused file leaves the sheet exactly as it was; an accepted one leaves
// every point and examination cell at 0..15 and EKN at 1..27; saving right
// after the load and loading that again gives the same sheet.
#include "base/qt/ScriptedDialogs.h"
#include "mss840/sheet/Notenblatt.h"
#include "mss840/storage/DataFile.h"
#include "mss840/storage/Notendatensatz.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::mss840;

namespace {

QString g_path;

[[noreturn]] void fault(const char *what, const QString &detail = {})
{
    std::fprintf(stderr, "fuzz_pladen: %s %s\n", what, qPrintable(detail));
    std::abort();
}

void writeFile(const QByteArray &data)
{
    // Plain system calls: the harness, not the program, writes this file.
    const QByteArray path = QFile::encodeName(g_path);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        fault("cannot write the input file");
    const bool written = ::write(fd, data.constData(), size_t(data.size())) == data.size();
    if (::close(fd) != 0 || !written)
        fault("cannot write the input file");
}

// A sheet in the middle of its use: a combination applied, names refined,
// points entered, results shown, the BLL on, a few bold cells.
void prepare(Notenblatt &s)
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

// The set-up is the same every time: prepared once, then copied.
const Notenblatt &untouchedSheet()
{
    static ScriptedDialogs dialogs(true);
    static const Notenblatt *sheet = [] {
        auto *s = new Notenblatt(dialogs);
        prepare(*s);
        return s;
    }();
    return *sheet;
}

void setUp(Notenblatt &s)
{
    s.copyStateFrom(untouchedSheet());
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

    const Notenblatt &untouched = untouchedSheet();

    // Sheets for the load and the round trips, kept from run to run. Each run
    // puts them back at its end, so that it frees all it allocated and the
    // fuzzer sees no reason to look for a leak.
    static ScriptedDialogs dialogs(true);
    static Notenblatt sheet(dialogs);
    static ScriptedDialogs once(true);
    static Notenblatt normalised(once);
    static ScriptedDialogs again(true);
    static Notenblatt reloaded(again);
    struct PutBack {
        ~PutBack()
        {
            for (Notenblatt *s : {&sheet, &normalised, &reloaded})
                s->restoreInitialState();
        }
    } putBack;
    setUp(sheet);
    dialogs.clear();

    if (PLaden(sheet) == LoadOutcome::Refused) {
        // Its error box is the caller's: the load itself tells nothing.
        if (!dialogs.log().isEmpty())
            fault("a refused file showed a dialog");
        const QString d = difference(sheet, untouched);
        if (!d.isEmpty())
            fault("a refused file changed", d);
        return 0;
    }
    if (size < size_t(record::kSize))
        fault("a short file was accepted");
    for (size_t i = 0; i < sheet.fields().size(); ++i) {
        const Field &f = sheet.fields()[i];
        if (f.rule == Rule::Change) {
            const int32_t v = sheet.value(FieldHandle{uint16_t(i)});
            if (v < 0 || v > 15)
                fault("cell out of range", f.name);
        }
    }
    const int32_t kn = sheet.value(field::EKN);
    if (kn < 1 || kn > 27)
        fault("EKN out of range");

    // Save and load again: the same sheet. A stored combination outside 1..27
    // applies no row of the table, while the saved record carries the "1"
    // that EKN then shows; from that record on, a round trip changes nothing.
    const auto reload = [](const Notenblatt &from, Notenblatt &to) {
        writeFile(record::toByteArray(record::fromSheet(from)));
        setUp(to);
        if (PLaden(to) == LoadOutcome::Refused)
            fault("the program's own record was refused");
    };
    once.clear();
    const bool noRow = data[421] < 1 || data[421] > 27;
    if (noRow)
        reload(sheet, normalised);
    const Notenblatt &first = noRow ? normalised : sheet;
    again.clear();
    reload(first, reloaded);
    const QString d = difference(first, reloaded);
    if (!d.isEmpty())
        fault("save and load again differ at", d);
    return 0;
}
