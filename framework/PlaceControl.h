#pragma once

#include <QString>

class GenericForm;

// Creates (or re-configures) element index of the array that kind names, in design pixels scaled
// to the screen. For lines, width and height are the end point; for lines and rectangles the font
// size is the line width. A kind the form has no array for creates nothing.
void PlaceControl(GenericForm& form, int index, const QString& kind, double left, double top, double width,
                  double height, const QString& caption, qint32 foreColour, qint32 backColour, const QString& fontName,
                  int fontSize, int alignment, const QString& bui);
