#pragma once

#include <QString>
#include <QStringList>

// The album basket's paths in album order, with one empty spare entry. The file list's engine
// fills it with checked files and the browser shows it, so it lives here, below both.
inline QStringList glAlbumBasketList{QString()};
