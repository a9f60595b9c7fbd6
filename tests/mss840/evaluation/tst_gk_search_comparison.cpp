// SPDX-License-Identifier: GPL-3.0-or-later
// The fast Grundkurs search against the full enumeration on random sheets:
// both must agree on the best sum and on the stored choice of every row, and
// so on every bold mark.
//
// ZENSORIA_DIFF_SHEETS=n     number of sheets (default: a quick set for CI)
// ZENSORIA_DIFF_FIRST=i      index of the first sheet (to repeat one sheet)
// ZENSORIA_DIFF_SEED=s       seed of the generator
// ZENSORIA_DIFF_THREADS=t    worker threads

#include "EvaluationSheet.h"

#include "mss840/evaluation/GKQualifikation.h"
#include "mss840/sheet/CombinationTable.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <mutex>
#include <random>
#include <thread>

using namespace Qt::Literals::StringLiterals;

#ifndef ZENSORIA_DIFF_DEFAULT_SHEETS
#define ZENSORIA_DIFF_DEFAULT_SHEETS 2000
#endif

using namespace zensoria;
using namespace zensoria::mss840;
using zensoria::mss840::test::EvaluationSheet;

namespace {

qint64 envNumber(const char *name, qint64 fallback)
{
    bool ok = false;
    const qint64 v = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? v : fallback;
}

// Names a data file may carry in a Grundkurs row, beside the menu captions.
const QStringList kLanguages = {u"Fremdsprache"_s, u"Englisch"_s, u"Französisch"_s, u"Latein"_s, u"Griechisch"_s,
    u"Russisch"_s, u"Spanisch"_s, u"Italienisch"_s, u"Chinesisch"_s, u"Japanisch"_s};
const QStringList kSciences = {u"Naturwissenschaft"_s, u"Physik"_s, u"Biologie"_s, u"Chemie"_s};
const QStringList kOthers = {u"Deutsch"_s, u"Mathe"_s, u"Sport"_s, u"Musik"_s, u"Bildende Kunst"_s,
    u"Künstlerisches Fach"_s, u"FS/NW/INF"_s, u"FS/NW/Inf"_s, u"FS/NW/INF/KF/Phi"_s, u"Gemeinschaftskunde"_s,
    u"Religion"_s, u"Informatik"_s, u"Philosophie"_s, u"deutsch"_s, u"sport"_s, QString()};

class Generator {
public:
    Generator(quint64 seed, qint64 index) : m_rng(seed * 0x9E3779B97F4A7C15ull ^ quint64(index)) { }

    int below(int n) { return int(m_rng() % quint64(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T> const T &of(const QList<T> &list) { return list[below(int(list.size()))]; }

    // A random choice among the buttons of a bit set (bit n-1 for button n), or 0.
    int among(unsigned bits, int count)
    {
        QList<int> allowed;
        for (int n = 1; n <= count; ++n)
            if (bits & (1u << (n - 1)))
                allowed.append(n);
        return allowed.isEmpty() ? 0 : of(allowed);
    }

    void fill(EvaluationSheet &s)
    {
        const int k = 1 + below(27);
        s.sheet.setText(u"EKN"_s, QString::number(k));
        Pnummer(s.sheet);
        const CombinationRow &row = kCombinations[size_t(k - 1)];

        // Choices: mostly what the combination allows, sometimes any button
        // (a data file can check it), now and then none.
        const int lkPick = below(100);
        const int lk = lkPick < 80 ? among(row.lkEnabled, 3) : lkPick < 95 ? 1 + below(3) : 0;
        const int gkPick = below(100);
        const int gk = gkPick < 80 ? among(row.gkEnabled, 6) : gkPick < 95 ? 1 + below(6) : 0;
        for (int n = 1; n <= 3; ++n)
            s.sheet.setChecked(composed(u"RBLK", n), n == lk);
        for (int n = 1; n <= 6; ++n)
            s.sheet.setChecked(composed(u"RBGK", n), n == gk);

        // Names: the combination's, a refinement from the row's menu, or any
        // name at all; some sheets are full of languages and sciences.
        const bool candidates = chance(40);
        for (int n = 1; n <= 6; ++n) {
            const QString field = composed(u"EGK", n);
            const int how = below(100);
            if (how < (candidates ? 20 : 35))
                continue;
            if (how < (candidates ? 40 : 65)) {
                if (const Menu *m = findMenu(s.sheet.menu(field)); m && !m->items.empty())
                    pickMenuItem(s.sheet, QString::fromUtf16(m->name), below(int(m->items.size())), field);
                continue;
            }
            const int group = below(candidates ? 2 : 3);
            s.sheet.setText(field, group == 0 ? of(kLanguages) : group == 1 ? of(kSciences) : of(kOthers));
        }

        // Points, weighted toward 0 to 5 so that the deficit limit and the
        // zero rule are hit often; some sheets tie everywhere.
        const int profile = below(5);
        const int tie1 = below(16);
        const int tie2 = below(16);
        for (const char16_t *r : kRows) {
            for (int semester = 1; semester <= 4; ++semester) {
                int p = 0;
                switch (profile) {
                case 0:
                    p = below(6);
                    break;
                case 1:
                    p = chance(50) ? below(6) : below(16);
                    break;
                case 2:
                    p = chance(10) ? below(5) : 5 + below(11);
                    break;
                case 3:
                    p = chance(50) ? tie1 : tie2;
                    break;
                default:
                    p = chance(3) ? 0 : 1 + below(15);
                    break;
                }
                s.sheet.setText(cellName(r, semester), QString::number(p));
            }
        }
    }

private:
    std::mt19937_64 m_rng;
};

QString describe(const GKResult &r)
{
    QStringList c;
    for (uint8_t v : r.best.choice)
        c.append(QString::number(v));
    return u"sum %1, choice %2, passes %3"_s.arg(r.best.sum).arg(c.join(u' ')).arg(r.passes);
}

} // namespace

class TestGKSearchComparison : public QObject {
    Q_OBJECT
private slots:
    void fastSearchAgreesWithFullEnumeration();
};

void TestGKSearchComparison::fastSearchAgreesWithFullEnumeration()
{
    const qint64 sheets = envNumber("ZENSORIA_DIFF_SHEETS", ZENSORIA_DIFF_DEFAULT_SHEETS);
    const qint64 first = envNumber("ZENSORIA_DIFF_FIRST", 0);
    const quint64 seed = quint64(envNumber("ZENSORIA_DIFF_SEED", 20261222));
    const int threads = int(std::clamp<qint64>(
        envNumber("ZENSORIA_DIFF_THREADS", std::min(4u, std::max(1u, std::thread::hardware_concurrency()))), 1, 256));

    std::atomic<qint64> next{first};
    std::atomic<qint64> admissible{0};
    std::array<std::atomic<qint64>, 10> byPasses{};
    std::mutex mutex;
    QStringList mismatches;
    const auto start = std::chrono::steady_clock::now();

    auto work = [&] {
        for (qint64 i = next++; i < first + sheets; i = next++) {
            EvaluationSheet s(1);
            Generator(seed, i).fill(s);
            const GKResult reference = gkQualifikationBerechnen(s.sheet, gkSearchFullEnumeration);
            const GKResult fast = gkQualifikationBerechnen(s.sheet, gkSearchFast);
            if (reference.best.sum > 0)
                ++admissible;
            ++byPasses[size_t(std::min(reference.passes, 9))];
            if (!(reference == fast)) {
                const std::lock_guard lock(mutex);
                mismatches.append(u"sheet %1 (seed %2): full enumeration %3, fast search %4"_s.arg(i).arg(seed).arg(
                    describe(reference), describe(fast)));
            }
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread &t : pool)
        t.join();

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    QStringList passes;
    for (size_t p = 1; p < byPasses.size(); ++p)
        if (byPasses[p])
            passes.append(u"%1: %2"_s.arg(p).arg(byPasses[p].load()));
    qInfo("%lld sheets from %lld, seed %llu, %d threads: %lld with an admissible choice; passes %s; %zd "
          "mismatches; %.1f s",
        sheets, first, seed, threads, admissible.load(), qPrintable(passes.join(u", "_s)), size_t(mismatches.size()),
        seconds);
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.mid(0, 10).join(u'\n')));
}

int main(int argc, char **argv)
{
    // A long run on request must not trip QtTest's watchdog (five minutes per
    // test function unless told otherwise).
    if (qEnvironmentVariableIsSet("ZENSORIA_DIFF_SHEETS") && !qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "604800000");
    QCoreApplication app(argc, argv);
    TestGKSearchComparison test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_gk_search_comparison.moc"
