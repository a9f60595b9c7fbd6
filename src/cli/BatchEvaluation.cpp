// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/BatchEvaluation.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace zensoria::cli {

namespace {

// A worker claims this many files at a time, so the lock is taken once per
// chunk rather than once per file.
constexpr qsizetype kChunk = 8;

struct Finished {
    FileEvaluation result;
    QByteArray output;
    bool ready = false;
};

// The files in flight live in a ring of `window` places: file i goes to place
// i % window, and a worker claims a chunk only when all its places have been
// delivered, so memory stays bounded whatever the number of files.
class OrderedBatch {
public:
    OrderedBatch(const QStringList &files, int threads, const HtmlRequest *html, const OutputFormat &format)
        : m_files(files), m_html(html), m_format(format), m_window(kChunk * 16 * threads), m_ring(size_t(m_window))
    {
        m_workers.reserve(size_t(threads));
        for (int t = 0; t < threads; ++t)
            m_workers.emplace_back([this] { work(); });
    }
    ~OrderedBatch()
    {
        stop();
        for (std::thread &worker : m_workers)
            worker.join();
    }

    void deliverAll(const Delivery &deliver)
    {
        for (qsizetype i = 0; i < m_files.size(); ++i) {
            Finished done;
            {
                std::unique_lock lock(m_mutex);
                Finished &place = m_ring[size_t(i % m_window)];
                m_ready.wait(lock, [&] { return place.ready; });
                done = std::move(place);
                place = Finished();
                m_delivered = i + 1;
            }
            // Places come free for a worker a whole chunk at a time.
            if ((i + 1) % kChunk == 0)
                m_room.notify_all();
            if (!deliver(done.result, done.output))
                return;
        }
    }

private:
    void stop()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopped = true;
        }
        m_room.notify_all();
    }

    void work()
    {
        FileEvaluator evaluator;
        std::vector<Finished> chunk(kChunk);
        for (;;) {
            qsizetype start = 0;
            {
                std::unique_lock lock(m_mutex);
                m_room.wait(lock,
                    [&] { return m_stopped || m_next >= m_files.size() || m_next + kChunk <= m_delivered + m_window; });
                if (m_stopped || m_next >= m_files.size())
                    return;
                start = m_next;
                m_next += kChunk;
            }
            const qsizetype end = std::min(start + kChunk, m_files.size());
            for (qsizetype i = start; i < end; ++i) {
                Finished &f = chunk[size_t(i - start)];
                f.result = evaluator.evaluate(m_files.at(i), m_html);
                f.output = m_format(f.result);
            }
            {
                std::lock_guard lock(m_mutex);
                for (qsizetype i = start; i < end; ++i) {
                    Finished &place = m_ring[size_t(i % m_window)];
                    place = std::move(chunk[size_t(i - start)]);
                    place.ready = true;
                }
            }
            m_ready.notify_one(); // only the delivering thread waits for results
        }
    }

    const QStringList &m_files;
    const HtmlRequest *m_html;
    const OutputFormat &m_format;
    const qsizetype m_window;

    std::mutex m_mutex;
    std::condition_variable m_ready; // a chunk of results has arrived
    std::condition_variable m_room;  // places in the ring have been delivered
    std::vector<Finished> m_ring;
    qsizetype m_next = 0;      // the first file no worker has claimed
    qsizetype m_delivered = 0; // the files handed to the delivery
    bool m_stopped = false;
    std::vector<std::thread> m_workers; // last: they start once everything else is set
};

} // namespace

void evaluateInOrder(
    const QStringList &files, int threads, const HtmlRequest *html, const OutputFormat &format, const Delivery &deliver)
{
    const qsizetype chunks = (files.size() + kChunk - 1) / kChunk;
    threads = int(std::clamp<qsizetype>(threads, 1, std::max<qsizetype>(chunks, 1)));
    if (threads == 1) {
        FileEvaluator evaluator;
        for (const QString &file : files) {
            const FileEvaluation result = evaluator.evaluate(file, html);
            if (!deliver(result, format(result)))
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

} // namespace zensoria::cli
