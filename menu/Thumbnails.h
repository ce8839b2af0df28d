#pragma once

#include "platform/Picture.h"

#include <QList>
#include <QSize>
#include <QString>

class ImageControl;

// Files up to this length are shown as they are and never cached.
inline constexpr qint64 UncachedPictureLength = 25000;
// The bitmap written into a folder's "STNF" cache holds the picture within this size.
inline constexpr int CachedThumbnailWidth = 80;
inline constexpr int CachedThumbnailHeight = 60;

// The picture that stands for a file: the stock movie or sound picture, the picture itself
// ("LARGE") or its cached thumbnail ("CACHED"). A picture need not be decoded larger than fitInto.
void LoadThumbnail(ImageControl& image, const QString& path, const QString& view, QSize fitInto = QSize());
void LoadCachedThumbnail(const QString& path, ImageControl& image);
// What LoadThumbnail shows; safe on any thread.
Picture ThumbnailPicture(const QString& path, const QString& view, QSize fitInto = QSize());

// A page's thumbnails are made on every core before the page is drawn; drawing it, in its own
// order, then takes them ready-made. What is not taken is dropped by the next prefetch.
struct ThumbnailRequest
{
    QString path;
    QString view;
    QSize fitInto;
};
void PrefetchThumbnails(const QList<ThumbnailRequest>& requests);
void DropPrefetchedThumbnails();
// Where the cached thumbnail of a picture lives: <folder>/STNF/<name>.STNF.
QString CachedThumbnailPath(const QString& path);
