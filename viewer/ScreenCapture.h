#pragma once

// The view as the screen shows it in full-screen mode, saved as a bitmap; the viewer is in
// windowed mode afterwards, whatever mode it was in.

// F4 and flat button 8: the capture becomes the desktop's wallpaper.
void SetAsWallpaper();
// Ctrl+S and flat button 14: the capture saved under a name the user gives, never over a file.
void SaveScreenAsBitmap();
