#include "pictures/PictureJobs.h"

#include "pictures/Thumbnails.h"
#include "platform/FileSystem.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

FileStamp StampOf(const QString& path)
{
    return {FileSystem::Length(path), FileSystem::LocalDate(path)};
}

PictureJob StartPictureJob(const ThumbnailRequest& request, QThreadPool& pool)
{
    return {request, StampOf(request.path), QtConcurrent::run(&pool, [request] {
                return ThumbnailPicture(request.path, request.view, request.fitInto);
            })};
}

bool TakeFinishedPicture(PictureJob& job, Picture& picture)
{
    job.picture.waitForFinished();
    if (job.picture.isCanceled() || job.picture.resultCount() == 0 || StampOf(job.request.path) != job.stamp)
        return false;
    picture = job.picture.result();
    return true;
}

void CancelPictureJob(PictureJob& job)
{
    job.picture.cancel();
}
