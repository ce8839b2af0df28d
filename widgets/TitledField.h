#pragma once

#include <QString>

class GenericForm;

// A framed value label with a bold title above it and a square skinned button at its right end.
// Uses index for the value label, frame and button, index + 1 for the title.
void PlaceTitledField(GenericForm& form, int index, const QString& value, double left, double top, double width,
                      double height, const QString& title, qint32 valueColour, qint32 backColour, qint32 titleColour,
                      qint32 frameColour, const QString& fontName, int fontSize, int alignment, const QString& bui,
                      qint32 picture, qint32 unused1, qint32 unused2, qint32 pictureWidth, qint32 pictureHeight);
