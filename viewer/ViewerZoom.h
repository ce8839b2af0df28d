#pragma once

#include <QString>
#include <QtGlobal>

// The holder's display size from glZoomPercent, centred, or kept around its centre when the picture
// was scrolled and still covers the view. Mode "ZOOMIN", "ZOOMOUT", "ZOOMATPOINT" (350 % or back to
// 100 %) or empty; repaint 1 paints afterwards.
void ApplyZoom(const QString& mode, quint8 repaint);
// Moves the picture by dx, dy in each direction in which it still covers the view afterwards.
void MovePicture(double dx, double dy, quint8 repaint);

// The view in pixels of the picture form.
double ViewWidthPixels();
double ViewHeightPixels();
bool InsidePicture(double x, double y);
bool PictureExceedsView();

// The largest zoom, at most 100 %, at which the whole picture fits the picture form.
qint32 FitZoomPercent();
// F8: fit mode on or off, remembered in our own options; off shows the picture at 100 %.
void ToggleFitMode();
// Where fit mode was remembered.
inline constexpr const char* FitModeOption = "Viewer/FitToScreen";
// A zoom chosen by the user ends fit mode and steps on from the zoom shown.
void LeaveFitMode();

// The keys' actions: actual size (100 %), and the arrow keys' scrolling by 40 pixels, the picture
// moving the opposite way to the view.
void ShowActualSize();
void ScrollPictureByKey(int keyCode);
