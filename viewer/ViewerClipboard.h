#pragma once

// F5 and flat button 9: the picture shown, at its natural size and unmirrored, onto the clipboard.
void CopyPictureToClipboard();
// Ctrl+V: a picture on the clipboard is saved as "tmpCB.bmp" in the program's folder and shown;
// the position in the list stays.
void PastePictureFromClipboard();
