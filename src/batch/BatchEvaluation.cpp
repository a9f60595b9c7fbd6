// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/BatchEvaluation.h"

#include "batch/ClassRows.h"
#include "batch/DocumentEvaluation.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace zensoria::batch {

namespace {

// What each thread keeps from file to file.
struct Worker {
    DataFileReader reader;
    FileEvaluator evaluator;
};

// One file, read once and evaluated by the rules its content calls for.
FileOutcome outcome(Worker &worker, const QString &file, const HtmlRequest *html, const OutputFormat &format)
{
    const DataFileReader::Start start = worker.reader.read(file);
    if (const auto &rules = start.rules) {
        const AbiPro2010Evaluation result =
            evaluateAbiPro2010(file, start.document, *rules, html ? &html->path : nullptr);
        FileOutcome out{format.abipro2010(result), result.failed(), result.htmlWritten, result.htmlError, {}};
        if (format.classRows)
            out.row = classRow(result);
        return out;
    }
    const FileEvaluation result = worker.evaluator.evaluateContent(file, start.record, html);
    FileOutcome out{format.mss840(result), result.error || result.stop || format.mss840Refused, result.htmlWritten,
        result.htmlError, {}};
    if (format.classRows)
        out.row = classRow(result);
    return out;
}

// The files in flight live in a ring of `window` places: file i goes to place
// i % window. Workers take the files one at a time, so a worker that the
// system holds back (the machine may be busy with other work) delays only
// the one file it holds, while the others go on as far as the ring reaches;
// a file whose place has not been delivered yet waits for it, so memory
// stays bounded whatever the number of files. No lock: a counter hands out
// the files, and each place and the delivered count are atomics that the
// waiting side sleeps on.
class OrderedBatch {
public:
    OrderedBatch(const QStringList &files, int threads, const HtmlRequest *html, const OutputFormat &format)
        : m_files(files), m_html(html), m_format(format),
          m_window(std::max<qsizetype>(kPlaces, kPlacesPerThread * threads)), m_ring(size_t(m_window))
    {
        m_workers.reserve(size_t(threads));
        for (int t = 0; t < threads; ++t)
            m_workers.emplace_back([this] { work(); });
    }
    ~OrderedBatch()
    {
        // Lets every worker past its wait for a place; none takes a new file.
        m_stopped.store(true);
        m_delivered.store(m_files.size() + m_window);
        m_delivered.notify_all();
        for (std::thread &worker : m_workers)
            worker.join();
    }

    void deliverAll(const Delivery &deliver)
    {
        for (qsizetype i = 0; i < m_files.size(); ++i) {
            Place &place = m_ring[size_t(i % m_window)];
            while (!place.ready.load(std::memory_order_acquire))
                place.ready.wait(false, std::memory_order_acquire);
            const FileOutcome done = std::move(place.outcome);
            place.outcome = FileOutcome();
            place.ready.store(false, std::memory_order_relaxed);
            m_delivered.store(i + 1, std::memory_order_release);
            m_delivered.notify_all();
            if (!deliver(done))
                return;
        }
    }

private:
    // Enough for the others to go on while one worker is held back for a
    // moment, and little memory: an outcome is a report of about 1 KB (on 15
    // threads, 100,000 files take some 2 MB more at their peak than on one).
    static constexpr qsizetype kPlaces = 256;
    static constexpr qsizetype kPlacesPerThread = 32;

    struct Place {
        FileOutcome outcome;
        std::atomic<bool> ready{false};
    };

    void work()
    {
        Worker worker;
        for (;;) {
            const qsizetype i = m_next.fetch_add(1, std::memory_order_relaxed);
            if (i >= m_files.size() || m_stopped.load(std::memory_order_relaxed))
                return;
            // The place of file i is free once file i - window has been delivered.
            for (qsizetype delivered = m_delivered.load(std::memory_order_acquire); i >= delivered + m_window;
                 delivered = m_delivered.load(std::memory_order_acquire))
                m_delivered.wait(delivered, std::memory_order_acquire);
            if (m_stopped.load(std::memory_order_relaxed))
                return;
            FileOutcome result = outcome(worker, m_files.at(i), m_html, m_format);
            Place &place = m_ring[size_t(i % m_window)];
            place.outcome = std::move(result);
            place.ready.store(true, std::memory_order_release);
            place.ready.notify_one(); // only the delivering thread waits on a place
        }
    }

    const QStringList &m_files;
    const HtmlRequest *m_html;
    const OutputFormat &m_format;
    const qsizetype m_window;

    std::vector<Place> m_ring;
    std::atomic<qsizetype> m_next{0};      // the first file no worker has taken
    std::atomic<qsizetype> m_delivered{0}; // the files handed to the delivery
    std::atomic<bool> m_stopped{false};
    std::vector<std::thread> m_workers; // last: they start once everything else is set
};

} // namespace

void evaluateInOrder(
    const QStringList &files, int threads, const HtmlRequest *html, const OutputFormat &format, const Delivery &deliver)
{
    // No more threads than files, and no more than a few per processor.
    threads = int(std::clamp<qsizetype>(threads, 1, std::min<qsizetype>(files.size(), 4 * defaultThreadCount())));
    if (threads == 1) {
        Worker worker;
        for (const QString &file : files) {
            if (!deliver(outcome(worker, file, html, format)))
                return;
        }
        return;
    }
    OrderedBatch batch(files, threads, html, format);
    batch.deliverAll(deliver);
}

int defaultThreadCount()
{
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0 && CPU_COUNT(&set) > 0)
        return CPU_COUNT(&set);
#endif
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace zensoria::batch
