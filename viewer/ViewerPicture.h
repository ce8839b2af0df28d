#pragma once

#include <QImage>
#include <QString>
#include <QtGlobal>

// The number of files in glViewFileList (its upper index) and the path of entry i (empty outside
// the list).
qint32 ViewFileCount();
QString ViewEntryPath(qint32 i);

// glViewCurNo becomes the first entry whose path is glViewCurFile exactly (case counts); 0 when none.
void FindViewFileNo();

// Puts a picture into the holder, lays it out centred at the present zoom (at most 350 %) and paints
// it; fromClipboard 1 takes the clipboard's picture instead of the file's. An empty path, a movie,
// an empty file and a path that is no file leave the picture shown as it is.
void ShowViewerPicture(const QString& path, quint8 fromClipboard);

// Paints the holder's picture on the picture form into the holder's rectangle, mirrored by
// glFlipMode, over what is there; the placeholder when there is no picture to paint.
void PaintViewerPicture();
// Fills the picture form with its back colour.
void ClearViewerPicture();
// The next PaintViewerPicture covers the whole picture form with opaque pixels.
bool PaintCoversViewerForm();
// The picture form lost its drawing (first shown, resized): it is made afresh.
void RestoreViewerPicture();

// The holder's picture at its natural size (stretched to it when it was decoded smaller); a null
// image when the holder has none.
QImage HolderPictureAtNaturalSize();

// Icons and cursors are neither made the wallpaper nor copied: true, after saying so, when the
// current file is one.
bool RefuseIconOrCursor();

// The viewer's usual message box, and its Yes/No question (1 for Yes).
void ShowViewerMessage(const QString& text);
qint16 AskViewerYesNo(const QString& text, qint16 defaultButton);
