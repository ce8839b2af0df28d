#pragma once

// The mouse on the picture form, x and y in its pixels: the right button zooms to 350 % around the
// point and back, the left button drags a picture larger than the view, the pointer shows an open
// or a grabbing hand over such a picture, and in full-screen mode the top bar shows while the
// pointer touches the top or bottom edge of the screen. Alt with the left button picks a colour; a
// plain left release resumes a suspended slide show.
void ViewerMouseDown(int button, int shift, double x, double y);
void ViewerMouseMove(int button, int shift, double x, double y);
void ViewerMouseUp(int button, int shift);
