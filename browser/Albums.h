#pragma once

#include <QtGlobal>

// The album list: a pop-up grid of the albums of glCurAlbumType. A left click opens an album, a
// right click renames, deletes or edits it.

// Opens the pop-up; nothing opens when the kind has no album.
void ShowAlbumList();
// After a choice or an Escape in the pop-up: a photo album becomes the file list, an MP3 or movie
// album goes to the program that plays playlists; an empty cell leaves the pop-up open.
void OnAlbumListChoice();
// Makes the album of the pop-up's chosen cell the file list, in album order, and closes the
// pop-up; returns the number of files, 0 (said in a box) when none of its files exists.
qint32 LoadAlbum();
// A right click on an album: asks for a new name, or to delete the album or to edit its list in
// the album basket.
void EditAlbumList();
