#pragma once

#include "pictures/Picture.h"

#include <QDateTime>
#include <QFuture>
#include <QSize>
#include <QString>

class QThreadPool;

// What a picture is asked for: a file shown in a view ("LARGE", "CACHED") within a bound; with
// fitShownInto, also resampled to be shown whole in that view, as fit mode shows it.
struct ThumbnailRequest
{
    QString path;
    QString view;
    QSize fitInto;
    QSize fitShownInto;

    bool operator==(const ThumbnailRequest&) const = default;
};

// What a picture was made from: the same length and date mean the same file.
struct FileStamp
{
    qint64 length = -1;
    QDateTime modified;

    bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const QString& path);

// The picture a request asks for, made on the calling thread.
Picture MakeRequestedPicture(const ThumbnailRequest& request);

// A picture being made on a worker thread for one request, and the stamp of its file then.
struct PictureJob
{
    ThumbnailRequest request;
    FileStamp stamp;
    QFuture<Picture> picture;
};

PictureJob StartPictureJob(const ThumbnailRequest& request, QThreadPool& pool);
// Waits for the job; its picture only when it finished and its file is unchanged since it started.
bool TakeFinishedPicture(PictureJob& job, Picture& picture);
// A job not yet started never starts; a running one is dropped when it ends.
void CancelPictureJob(PictureJob& job);
