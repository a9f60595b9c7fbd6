// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/BatchEvaluation.h"

#include "batch/ClassRows.h"
#include "batch/DocumentEvaluation.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace zensoria::batch {

namespace {

// What each thread keeps from file to file; the sheet of the 840 points
// only once a data file comes (it takes longer to make than a document takes
// to evaluate).
struct Worker {
    DataFileReader reader;
    std::optional<FileEvaluator> evaluator;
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
    if (!worker.evaluator)
        worker.evaluator.emplace();
    const FileEvaluation result = worker.evaluator->evaluateContent(file, start.record, html);
    FileOutcome out{format.mss840(result), result.error || result.stop || format.mss840Refused, result.htmlWritten,
        result.htmlError, {}};
    if (format.classRows)
        out.row = classRow(result);
    return out;
}

// The files are handed out in chunks of consecutive files, and the results
// wait for delivery in a ring of `window` chunk places: chunk c goes to
// place c % window. A worker takes a whole chunk with one step of a counter
// and wakes the delivering thread once per chunk (or, for big outputs, once
// per kWakeBytes of output), not once per file: on a machine busy with other
// work, a wake per file costs more than the files themselves. A chunk whose
// place has not been delivered yet waits for it, and no worker starts a file
// while the outputs waiting for delivery hold kPendingOutputBytes or more, unless
// the file is the next to be delivered (so the batch always goes on): a slow
// reader of the output makes the workers wait, and memory stays bounded by
// bytes whatever the number and the size of the files. No lock: the counter
// hands out the chunks, and each place's count of finished files and the
// delivered count are atomics that the waiting side sleeps on.
class OrderedBatch {
public:
    OrderedBatch(const QStringList &files, int threads, const HtmlRequest *html, const OutputFormat &format)
        : m_files(files), m_html(html), m_format(format), m_chunk(chunkSize(files.size(), threads)),
          m_window(std::max<qsizetype>(kChunkPlaces, kChunkPlacesPerThread * threads)), m_ring(size_t(m_window))
    {
        for (Place &place : m_ring)
            place.outcomes.resize(size_t(m_chunk));
        m_workers.reserve(size_t(threads));
        for (int t = 0; t < threads; ++t)
            m_workers.emplace_back([this] { work(); });
    }
    ~OrderedBatch()
    {
        // Lets every worker past its waits; none takes a new file.
        m_stopped.store(true);
        m_delivered.store(m_files.size() + m_window * m_chunk);
        m_delivered.notify_all();
        for (std::thread &worker : m_workers)
            worker.join();
    }

    void deliverAll(const Delivery &deliver)
    {
        const qsizetype count = m_files.size();
        for (qsizetype first = 0, c = 0; first < count; first += m_chunk, ++c) {
            Place &place = m_ring[size_t(c % m_window)];
            const int size = int(std::min(m_chunk, count - first));
            for (int j = 0; j < size; ++j) {
                for (int done = place.done.load(std::memory_order_acquire); done <= j;
                     done = place.done.load(std::memory_order_acquire))
                    place.done.wait(done, std::memory_order_acquire);
                const FileOutcome outcome = std::move(place.outcomes[size_t(j)]);
                place.outcomes[size_t(j)] = FileOutcome();
                if (j + 1 == size)
                    place.done.store(0, std::memory_order_relaxed); // free for chunk c + window
                m_pending.fetch_sub(outcome.output.size());
                m_delivered.store(first + j + 1);
                // The workers wait on this count for a place (once per chunk)
                // and, when the outputs fill their budget, for room.
                if (j + 1 == size || m_roomWaiters.load() > 0)
                    m_delivered.notify_all();
                if (!deliver(outcome))
                    return;
            }
        }
    }

private:
    // A chunk is a small share of what each thread gets, so that the threads
    // stay evenly busy to the end, and at most kMaxChunk files, so that a
    // worker the system holds back delays few files.
    static constexpr qsizetype kMaxChunk = 32;
    static constexpr qsizetype kChunksPerThread = 8;
    static constexpr qsizetype kChunkPlaces = 16;
    static constexpr qsizetype kChunkPlacesPerThread = 4;
    // A worker whose chunk has made this much output wakes the delivery
    // before the chunk is finished.
    static constexpr qsizetype kWakeBytes = qsizetype(1) << 20;

    static qsizetype chunkSize(qsizetype files, int threads)
    {
        return std::clamp<qsizetype>(files / (qsizetype(threads) * kChunksPerThread), 1, kMaxChunk);
    }

    struct Place {
        std::vector<FileOutcome> outcomes;
        std::atomic<int> done{0}; // the files of the place's chunk finished, in order
    };

    // Waits until `ready(delivered)` holds for the delivered count.
    template <typename Ready> void waitForDelivery(Ready ready)
    {
        for (qsizetype delivered = m_delivered.load(); !ready(delivered); delivered = m_delivered.load())
            m_delivered.wait(delivered);
    }

    void work()
    {
        Worker worker;
        const qsizetype count = m_files.size();
        for (;;) {
            const qsizetype c = m_nextChunk.fetch_add(1, std::memory_order_relaxed);
            const qsizetype first = c * m_chunk;
            if (first >= count || m_stopped.load(std::memory_order_relaxed))
                return;
            // The place of chunk c is free once chunk c - window has been delivered.
            const qsizetype freed = first - (m_window - 1) * m_chunk;
            waitForDelivery([&](qsizetype delivered) { return delivered >= freed; });
            Place &place = m_ring[size_t(c % m_window)];
            const int size = int(std::min(m_chunk, count - first));
            qsizetype unannounced = 0;
            for (int j = 0; j < size; ++j) {
                const qsizetype i = first + j;
                if (m_pending.load() >= kPendingOutputBytes && m_delivered.load() < i) {
                    // Let the delivery know that its notices are awaited, then
                    // wait for room (or until the file is the next one).
                    place.done.notify_one();
                    m_roomWaiters.fetch_add(1);
                    waitForDelivery(
                        [&](qsizetype delivered) { return m_pending.load() < kPendingOutputBytes || delivered >= i; });
                    m_roomWaiters.fetch_sub(1);
                }
                if (m_stopped.load(std::memory_order_relaxed))
                    return;
                FileOutcome result = outcome(worker, m_files.at(i), m_html, m_format);
                const qsizetype bytes = result.output.size();
                m_pending.fetch_add(bytes);
                place.outcomes[size_t(j)] = std::move(result);
                place.done.store(j + 1, std::memory_order_release);
                unannounced += bytes;
                if (j + 1 == size || unannounced >= kWakeBytes) {
                    place.done.notify_one(); // only the delivering thread waits on a place
                    unannounced = 0;
                }
            }
        }
    }

    const QStringList &m_files;
    const HtmlRequest *m_html;
    const OutputFormat &m_format;
    const qsizetype m_chunk;
    const qsizetype m_window; // in chunks

    std::vector<Place> m_ring;
    std::atomic<qsizetype> m_nextChunk{0}; // the first chunk no worker has taken
    std::atomic<qsizetype> m_delivered{0}; // the files handed to the delivery
    std::atomic<qsizetype> m_pending{0};   // the bytes of the outputs made and not delivered
    std::atomic<int> m_roomWaiters{0};     // the workers waiting for m_pending to drop
    std::atomic<bool> m_stopped{false};
    std::vector<std::thread> m_workers; // last: they start once everything else is set
};

} // namespace

void evaluateInOrder(
    const QStringList &files, int threads, const HtmlRequest *html, const OutputFormat &format, const Delivery &deliver)
{
    if (files.isEmpty())
        return;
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
