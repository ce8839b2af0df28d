#pragma once

// Alt with a left click on the picture form: the colour the form shows at (x, y), in a box of
// that colour with its number and its red, green and blue parts.
void PickColour(double x, double y);
