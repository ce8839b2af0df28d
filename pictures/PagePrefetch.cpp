#include "pictures/PagePrefetch.h"

#include <QThreadPool>

#include <algorithm>

namespace {

QList<PictureJob> page;

} // namespace

void PrefetchThumbnails(const QList<ThumbnailRequest>& requests)
{
    DropPrefetchedThumbnails();
    for (const ThumbnailRequest& request : requests)
        page.append(StartPictureJob(request, *QThreadPool::globalInstance()));
    // A job not yet started runs on this thread while it waits.
    for (PictureJob& job : page)
        job.picture.waitForFinished();
}

void DropPrefetchedThumbnails()
{
    for (PictureJob& job : page)
        CancelPictureJob(job);
    page.clear();
}

bool TakePrefetchedThumbnail(const ThumbnailRequest& request, Picture& picture)
{
    const auto found =
        std::find_if(page.begin(), page.end(), [&request](const PictureJob& job) { return job.request == request; });
    return found != page.end() && TakeFinishedPicture(*found, picture);
}
