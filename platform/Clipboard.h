#pragma once

#include <QImage>

void ClearClipboard();
void PutClipboardPicture(const QImage& image);
// An empty image when the clipboard holds no picture.
QImage ClipboardPicture();
// The bitmap (2) and device-independent bitmap (8) formats are both a picture here.
bool ClipboardHasFormat(int format);
