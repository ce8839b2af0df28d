#pragma once

#include "pictures/PictureJobs.h"

#include <QList>
#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <list>
#include <memory>

// Held by tests before each thumbnail is made on a worker, to see a page fill in as they release.
class ThumbnailGate
{
public:
    virtual ~ThumbnailGate() = default;
    virtual void beforeMaking(const ThumbnailRequest& request) = 0;
};
void SetThumbnailGate(ThumbnailGate* gate);

// The thumbnails of list pages, made on worker threads so that a page never waits for a decoder:
// the page shown asks for its thumbnails in its own order and draws each as it is announced; the
// page after it is made ahead at a lower priority. Finished thumbnails are kept, the most recently
// used first, up to KeptThumbnailBytes, so a page returned to or made ahead draws from memory.
class PagePrefetch : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 KeptThumbnailBytes = 64 * 1024 * 1024;

    static PagePrefetch& instance();

    // The page shown now: its requests are made in this order before anything else, and work for
    // other pages that has not started is dropped (what is made or being made is kept).
    void showPage(const QList<ThumbnailRequest>& requests);
    // One more thumbnail for the page shown, after those asked for before it.
    void request(const ThumbnailRequest& request);
    // The thumbnails the user is likely to ask for next, made once nothing else waits.
    void prepareAhead(const QList<ThumbnailRequest>& requests);
    // A finished thumbnail, while its file is unchanged since it was made.
    bool take(const ThumbnailRequest& request, Picture& picture);
    // Whether a thumbnail is being made or waits to be.
    bool isBusy() const { return !m_jobs.empty(); }
    qint64 keptBytes() const { return m_keptBytes; }
    // Forgets every kept thumbnail and all waiting work, and waits for the running work to end.
    void dropAll();

signals:
    // A thumbnail was made and can be taken.
    void thumbnailReady(const ThumbnailRequest& request);

private:
    enum JobState
    {
        Waiting,
        Running,
        Dropped
    };
    struct Job
    {
        ThumbnailRequest request;
        FileStamp stamp;
        int priority;
        std::shared_ptr<std::atomic<int>> state;
    };
    struct Kept
    {
        ThumbnailRequest request;
        FileStamp stamp;
        Picture picture;
    };

    PagePrefetch();
    bool isKeptOrComing(const ThumbnailRequest& request) const;
    void start(const ThumbnailRequest& request, int priority);
    void finished(quint64 generation, const ThumbnailRequest& request, const Picture& picture);
    void keep(Kept kept);

    QThreadPool m_pool;
    std::list<Job> m_jobs;
    std::list<Kept> m_kept;
    qint64 m_keptBytes = 0;
    quint64 m_generation = 0;
};
