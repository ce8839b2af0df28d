#pragma once

#include <QString>

// Rotation and AutoTune start again from the picture's file, show their progress row by row and
// hand the new picture to the holder through the clipboard; the zoom comes back afterwards.

// F6 and flat button 12: asks for an angle and shows the picture turned by it.
void RotatePicture();
// The answer's angle: the leading number of its first three characters once trimmed, halves to
// even. False when the answer is empty or the angle lies outside 0 to 360.
bool RotationAngle(const QString& answer, int& angle);
// The picture turned by angle degrees on a black canvas 1.5 times its size.
void RotateShownPicture(int angle);
// Flat button 15: the picture with its colours lifted, blue most.
void AutoTunePicture();
// F7 and flat button 13: "NORMAL", "HFLIP", "VFLIP" in turn, painted over the picture shown.
void CycleFlipMode();
