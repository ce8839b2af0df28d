/*
 * Keeps the viewer's next and previous pictures decoding ahead on a single worker, in three
 * file-level values shared without a lock. SupplyViewerPicture takes a prepared job or decodes at
 * once, then moves the shown picture into replaced. PrepareNeighbourPictures builds the new
 * neighbours from the old ones and replaced, drops the rest, and only then starts the missing
 * ones.
 */
#include "pictures/NeighbourPictures.h"

#include "pictures/PictureJobs.h"
#include "pictures/Thumbnails.h"
#include "services/TextServices.h"

#include <QList>
#include <QThreadPool>

#include <algorithm>

namespace {

// One worker: an abandoned decoding still running is the only picture beyond the bound.
QThreadPool& worker()
{
    // The initialising lambda runs once, so the pool is limited to one thread before its first
    // use.
    static QThreadPool pool;
    static const bool single = [] {
        pool.setMaxThreadCount(1);
        return true;
    }();
    Q_UNUSED(single);
    return pool;
}

// At most two jobs, next before previous.
QList<PictureJob> neighbours;
// The picture supplied last, which is shown, and the one shown before it.
PictureJob shown;
PictureJob replaced;

ThumbnailRequest viewerRequest(const QString& path, QSize fitShownInto = QSize())
{
    // An empty size here means no bound on the decoded size.
    return {path, "LARGE", QSize(), fitShownInto};
}

void drop(QList<PictureJob>& pictures)
{
    for (PictureJob& job : pictures)
        CancelPictureJob(job);
    pictures.clear();
}

} // namespace

Picture SupplyViewerPicture(const QString& path)
{
    Picture picture;
    bool ready = false;
    const auto found = std::find_if(neighbours.begin(), neighbours.end(),
                                    [&path](const PictureJob& job) { return job.request.path == path; });
    if (found != neighbours.end()) {
        // Copied before erasing, since erase invalidates the iterator.
        PictureJob taken = *found;
        neighbours.erase(found);
        ready = TakeFinishedPicture(taken, picture);
    }
    if (!ready) {
        // When the picture was not ready, everything prepared is dropped before decoding now, so
        // no more than this decoding is held beside the shown picture.
        drop(neighbours);
        picture = ThumbnailPicture(path, "LARGE");
    }
    // The shown picture becomes a ready job, so stepping back can reuse it through replaced.
    replaced = shown;
    shown = {viewerRequest(path), StampOf(path), QtFuture::makeReadyFuture(picture)};
    return picture;
}

void PrepareNeighbourPictures(const QString& previous, const QString& next, QSize fitShownInto)
{
    // The old neighbours and the picture shown before the current one are all that can be reused.
    QList<PictureJob> candidates = neighbours;
    if (!replaced.request.path.isEmpty())
        candidates.append(replaced);
    replaced = {};
    neighbours.clear();
    QList<qsizetype> missing;
    // Next goes first, which gives PreparedNeighbourPaths its order.
    for (const QString& wanted : {next, previous}) {
        const QString path = TrimSpaces(wanted);
        if (path.isEmpty() || path == shown.request.path)
            continue;
        const auto found = std::find_if(candidates.begin(), candidates.end(), [&path](const PictureJob& candidate) {
            return candidate.request.path == path;
        });
        if (found == candidates.end()) {
            // Only a slot is reserved; its job starts after the unwanted are dropped.
            missing.append(neighbours.size());
            neighbours.append({viewerRequest(path, fitShownInto), {}, {}});
        } else {
            neighbours.append(*found);
            candidates.erase(found);
        }
    }
    // The unwanted go before anything new is decoded.
    drop(candidates);
    for (qsizetype i : missing)
        neighbours[i] = StartPictureJob(neighbours.at(i).request, worker());
}

QStringList PreparedNeighbourPaths()
{
    QStringList paths;
    for (const PictureJob& job : neighbours)
        paths.append(job.request.path);
    return paths;
}

void DropNeighbourPictures()
{
    drop(neighbours);
    shown = {};
    replaced = {};
}

void StopNeighbourPictures()
{
    DropNeighbourPictures();
    // Dropping first means no queued decoding starts, so the wait covers only one that is already
    // running.
    worker().waitForDone();
}
