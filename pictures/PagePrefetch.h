#pragma once

#include "pictures/PictureJobs.h"

#include <QList>

// A page's thumbnails are made on every core before the page is drawn; drawing it, in its own
// order, then takes them ready-made. What is not taken is dropped by the next prefetch.
void PrefetchThumbnails(const QList<ThumbnailRequest>& requests);
void DropPrefetchedThumbnails();
// The prefetched picture of a request, while its file is unchanged since it was made.
bool TakePrefetchedThumbnail(const ThumbnailRequest& request, Picture& picture);
