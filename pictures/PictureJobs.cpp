/*
 * Makes the picture for a thumbnail request on a thread pool and hands it back only when its file
 * is unchanged. StartPictureJob takes the file's length and date on the calling thread before the
 * work is queued, and TakeFinishedPicture blocks on the result and compares them with a fresh
 * stamp.
 */
#include "pictures/PictureJobs.h"

#include "pictures/FitToView.h"
#include "pictures/Thumbnails.h"
#include "platform/FileSystem.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

FileStamp StampOf(const QString& path)
{
    return {FileSystem::Length(path), FileSystem::LocalDate(path)};
}

Picture MakeRequestedPicture(const ThumbnailRequest& request)
{
    Picture picture = ThumbnailPicture(request.path, request.view, request.fitInto);
    if (!request.fitShownInto.isEmpty()) {
        const QSize natural = picture.naturalSize();
        const QSize shown = ZoomedSize(natural, FitZoomPercent(natural, request.fitShownInto));
        // A resampled copy is made only when the fitted size differs from the decoded image's, so
        // a decode already at that size is shown as it is.
        if (shown != picture.image().size())
            picture.setShown(SmoothlyResampled(picture, shown));
    }
    return picture;
}

PictureJob StartPictureJob(const ThumbnailRequest& request, QThreadPool& pool)
{
    return {request, StampOf(request.path),
            QtConcurrent::run(&pool, [request] { return MakeRequestedPicture(request); })};
}

bool TakeFinishedPicture(PictureJob& job, Picture& picture)
{
    job.picture.waitForFinished();
    // A job cancelled before it ran has no result; a changed stamp means the file changed after
    // the job started.
    if (job.picture.isCanceled() || job.picture.resultCount() == 0 || StampOf(job.request.path) != job.stamp)
        return false;
    picture = job.picture.result();
    return true;
}

void CancelPictureJob(PictureJob& job)
{
    job.picture.cancel();
}
