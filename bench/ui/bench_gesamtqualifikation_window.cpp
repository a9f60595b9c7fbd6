// SPDX-License-Identifier: GPL-3.0-or-later
// What one keystroke costs in the window for today's rules: a points cell
// stored through the model, which evaluates the document, marks the courses,
// writes the result and the reasons and answers the planner anew (sixteen
// more evaluations). The window recomputes on every change, so this must stay
// far below what a pupil would notice.

#include "abipro2010/DocumentFile.h"
#include "base/qt/ScriptedDialogs.h"
#include "ui/abipro2010/CourseTableModel.h"
#include "ui/abipro2010/GesamtqualifikationWindow.h"
#include "ui/abipro2010/WindowDialogs.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;
using namespace zensoria;

namespace {

// No dialog is ever shown in the benchmark.
class NoDialogs : public WindowDialogs {
public:
    QString openFileName(QWidget *, const QString &, const QString &) override { return {}; }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    UnsavedAnswer unsavedChanges(QWidget *, const QString &) override { return UnsavedAnswer::Discard; }
    std::optional<abipro2010::Rules> chooseRules(QWidget *, const QString &) override { return std::nullopt; }
    bool confirm(QWidget *, const QString &, const QString &) override { return false; }
    bool print(QWidget *, QPrinter &) override { return false; }
};

void cellChange(benchmark::State &state)
{
    const char *example = state.range(0) == 0 ? "/mss2014-beispiel.json" : "/mss2027-beispiel.json";
    ScriptedDialogs dialogs;
    NoDialogs windowDialogs;
    GesamtqualifikationWindow window(dialogs, windowDialogs);
    if (!window.openFile(QString::fromUtf8(ZENSORIA_EXAMPLES) + QString::fromUtf8(example))) {
        state.SkipWithError("the example does not open");
        return;
    }
    CourseTableModel &model = window.model();
    const QModelIndex cell = model.index(0, CourseTableModel::Semester12_1);
    const QString before = cell.data(Qt::EditRole).toString();
    bool flip = false;
    for (auto _ : state) {
        model.setData(cell, flip ? before : u"15"_s);
        flip = !flip;
    }
    window.newDocument(abipro2010::Rules::Bis2026);
}
BENCHMARK(cellChange)->Arg(0)->Arg(1)->ArgName("mss2027")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
