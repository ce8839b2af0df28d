/*
 * Makes list thumbnails on a thread pool and keeps the finished ones in a byte-bounded
 * recently-used list. Every job carries a shared state that moves from Waiting to Running on a
 * worker or to Dropped on the owner's thread, whichever comes first. Results come back as queued
 * calls to finished, and a generation number discards those posted before dropAll.
 */
#include "pictures/PagePrefetch.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

namespace {

// Read on worker threads and set from tests, hence atomic.
std::atomic<ThumbnailGate*> gate{nullptr};

// The pool runs higher priorities first, so page work overtakes work queued ahead.
constexpr int PagePriority = 1;
constexpr int AheadPriority = 0;

// Counts both images a Picture holds.
qint64 bytesOf(const Picture& picture)
{
    return picture.image().sizeInBytes() + picture.shown().sizeInBytes();
}

} // namespace

void SetThumbnailGate(ThumbnailGate* newGate)
{
    gate = newGate;
}

PagePrefetch::PagePrefetch()
{
    m_pool.setMaxThreadCount(QThread::idealThreadCount());
    // Dropping at aboutToQuit waits for the workers while the application still exists.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &PagePrefetch::dropAll);
}

PagePrefetch& PagePrefetch::instance()
{
    // Never destroyed: its workers must not outlive it at exit, so leaving drops it first.
    static PagePrefetch* const one = new PagePrefetch;
    return *one;
}

void PagePrefetch::showPage(const QList<ThumbnailRequest>& requests)
{
    // Waiting work made ahead for this page is started again at the page's priority, in its order.
    for (Job& job : m_jobs) {
        // Only a waiting job is dropped; a running one carries on and stays in the list.
        int waiting = Waiting;
        if (!requests.contains(job.request) || job.priority == AheadPriority)
            job.state->compare_exchange_strong(waiting, Dropped);
    }
    // Erased ahead-jobs for this page are no longer found by isKeptOrComing, so the loop below
    // starts them again at page priority.
    std::erase_if(m_jobs, [](const Job& job) { return *job.state == Dropped; });
    for (const ThumbnailRequest& one : requests)
        request(one);
}

void PagePrefetch::request(const ThumbnailRequest& request)
{
    if (!isKeptOrComing(request))
        start(request, PagePriority);
}

void PagePrefetch::prepareAhead(const QList<ThumbnailRequest>& requests)
{
    for (const ThumbnailRequest& request : requests) {
        if (!isKeptOrComing(request))
            start(request, AheadPriority);
    }
}

bool PagePrefetch::isKeptOrComing(const ThumbnailRequest& request) const
{
    // Generic, so one test serves both Job and Kept.
    const auto same = [&request](const auto& entry) { return entry.request == request; };
    return std::any_of(m_jobs.begin(), m_jobs.end(), same) || std::any_of(m_kept.begin(), m_kept.end(), same);
}

bool PagePrefetch::take(const ThumbnailRequest& request, Picture& picture)
{
    const auto found =
        std::find_if(m_kept.begin(), m_kept.end(), [&request](const Kept& kept) { return kept.request == request; });
    if (found == m_kept.end())
        return false;
    // A changed file makes the kept thumbnail stale; it is forgotten and its bytes are released.
    if (StampOf(request.path) != found->stamp) {
        m_keptBytes -= bytesOf(found->picture);
        m_kept.erase(found);
        return false;
    }
    // Moving the found entry to the front marks it most recently used. A std::list splice leaves
    // the iterator valid for the next line.
    m_kept.splice(m_kept.begin(), m_kept, found);
    picture = found->picture;
    return true;
}

void PagePrefetch::start(const ThumbnailRequest& request, int priority)
{
    auto state = std::make_shared<std::atomic<int>>(Waiting);
    m_jobs.push_back({request, StampOf(request.path), priority, state});
    // Captured now, so a dropAll before this job ends makes its result ignored.
    const quint64 generation = m_generation;
    m_pool.start(
        [this, request, state, generation] {
            int waiting = Waiting;
            // Fails when showPage or dropAll marked it Dropped first; nothing is made.
            if (!state->compare_exchange_strong(waiting, Running))
                return;
            if (ThumbnailGate* held = gate)
                held->beforeMaking(request);
            const Picture picture = MakeRequestedPicture(request);
            // Queued to this object's thread, so m_jobs and m_kept are changed only there.
            QMetaObject::invokeMethod(
                this, [this, generation, request, picture] { finished(generation, request, picture); },
                Qt::QueuedConnection);
        },
        priority);
}

void PagePrefetch::finished(quint64 generation, const ThumbnailRequest& request, const Picture& picture)
{
    if (generation != m_generation)
        return;
    const auto job =
        std::find_if(m_jobs.begin(), m_jobs.end(), [&request](const Job& one) { return one.request == request; });
    // No matching job means nothing to keep or announce.
    if (job == m_jobs.end())
        return;
    const FileStamp stamp = job->stamp;
    m_jobs.erase(job);
    keep({request, stamp, picture});
    emit thumbnailReady(request);
}

void PagePrefetch::keep(Kept kept)
{
    m_keptBytes += bytesOf(kept.picture);
    m_kept.push_front(std::move(kept));
    // The one just made stays even when it alone is over the bound: its page is about to take it.
    while (m_keptBytes > KeptThumbnailBytes && m_kept.size() > 1) {
        m_keptBytes -= bytesOf(m_kept.back().picture);
        m_kept.pop_back();
    }
}

void PagePrefetch::dropAll()
{
    // Raised before waiting, so results posted by the jobs still running are ignored when they
    // arrive.
    ++m_generation;
    for (Job& job : m_jobs) {
        int waiting = Waiting;
        job.state->compare_exchange_strong(waiting, Dropped);
    }
    m_jobs.clear();
    m_kept.clear();
    m_keptBytes = 0;
    m_pool.waitForDone();
}
