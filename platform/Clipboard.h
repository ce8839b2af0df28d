#pragma once

#include <QImage>

void ClearClipboard();
// As a bitmap: what is transparent in the picture comes out white.
void PutClipboardPicture(const QImage& image);
// An empty image when the clipboard holds no picture.
QImage ClipboardPicture();
// The bitmap (2) and device-independent bitmap (8) formats are both a picture here.
bool ClipboardHasFormat(int format);
