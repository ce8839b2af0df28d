#pragma once

#include <QString>
#include <QtGlobal>

class ImageControl;
class QTimer;

// The top bar's controls by index: the file-name box and the flat buttons.
namespace ViewerButton {
inline constexpr int FileNameBox = 1;
inline constexpr int ZoomOut = 2;
inline constexpr int ZoomIn = 3;
inline constexpr int Previous = 4;
inline constexpr int Next = 5;
inline constexpr int SlideShow = 6;
inline constexpr int ActualSize = 7;
inline constexpr int Wallpaper = 8;
inline constexpr int CopyToClipboard = 9;
inline constexpr int ExitToList = 10;
inline constexpr int FullScreen = 11;
inline constexpr int Rotate = 12;
inline constexpr int Flip = 13;
inline constexpr int Save = 14;
inline constexpr int AutoTune = 15;
} // namespace ViewerButton

// Builds the picture form (black, with the hidden picture holder, canvases, progress text and tick
// timer) and the top bar (the file-name box showing the path, two lines, fourteen flat buttons
// painted raised), each parked until placed.
void BuildViewerPictureForm();
void BuildViewerTopBar(const QString& path);

// The picture holder: the hidden image control that keeps the current picture.
ImageControl* ViewerHolderImage();
// The slide show's tick timer and its interval; 0 without the timer.
QTimer* ViewerSlideTimer();
qint32 SlideTimerInterval();
// The interval is the show's state: above 0 the timer runs with it, 0 stops the timer.
void SetSlideTimerInterval(qint32 milliseconds);

QString ViewerFileNameText();
void SetViewerFileNameText(const QString& text);
// Keys go to the picture form's key box.
void FocusViewerKeyBox();
