#pragma once

#include "services/Sorting.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QtGlobal>

class TForm;

// The viewer's state: one viewer at a time, from OpenImageViewer until ExitViewer. What it reports
// back when it closes is read by the browser's file list at its next event, so it lives here,
// below the browser.

// The viewer's own copy of the file list it was opened on, with the spare entry after the last file.
inline QList<FileEntry> glViewFileList{FileEntry{}};
// The current entry, 0-based.
inline qint32 glViewCurNo = 0;
// The full path of the picture shown; emptied while the file-list panel is open.
inline QString glViewCurFile;
// The browser's folder at opening; kept for the viewer's tools.
inline QString glViewFolder;
// The display size in percent of the natural size.
inline qint32 glZoomPercent = 100;
// 1 in fit mode: each picture at the largest zoom, at most 100 %, at which it fits the picture
// form. Read from our own options when the viewer opens.
inline quint8 glFitModeYN = 0;
// The natural size of the picture in the holder.
inline qint32 glPicWidth = 0;
inline qint32 glPicHeight = 0;
// "NORMAL", "HFLIP" or "VFLIP"; kept from picture to picture.
inline QString glFlipMode = QStringLiteral("NORMAL");
inline quint8 glFullScreenYN = 0;
// The height of the view in design pixels.
inline qint32 glViewHeight = 480;
// 1 while the file-list panel is shown.
inline quint8 glFileListShownYN = 0;
// Dragging the picture with the left button, and where the pointer was last.
inline quint8 glDraggingYN = 0;
inline qint32 glDragX = 0;
inline qint32 glDragY = 0;

// The slide show: its range (1-based), delay in milliseconds, repeat flag ("Y" or "N"), the tick of
// the last change, and the tick timer's interval while suspended (0 when not suspended).
inline qint32 glSlideStartNo = 0;
inline qint32 glSlideEndNo = 0;
inline qint32 glSlideDelay = 1000;
inline QString glSlideRepeat = QStringLiteral("N");
inline qint32 glLastSlideTick = 0;
inline qint32 glSuspendedInterval = 0;

// The picture the viewer ended on, as an index of the list it was given; -1 when there is none.
inline qint32 glViewerFileNo = -1;
// 1 when the viewer closed more than one picture away from where it opened.
inline quint8 glViewerMovedYN = 0;

// Where the picture holder draws its picture, in pixels of the picture form. Width and Height are
// the displayed size: the natural size from a new picture until the zoom is applied.
struct PictureHolder
{
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
};
inline PictureHolder glPictureHolder;

// The two forms: the top bar with the buttons and the file-name box, and the picture form.
inline QPointer<TForm> glViewTopForm;
inline QPointer<TForm> glViewPictureForm;

// Every global of the viewer back to its start value; the viewer's forms are unloaded.
void ResetViewerState();
