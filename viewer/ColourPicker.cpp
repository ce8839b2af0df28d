/*
 * Grabs one pixel of the picture form at the rounded point and splits its 0x00BBGGRR value into
 * red, green and blue. It shows the number and its parts in a message box filled with that colour
 * and written in a contrasting one. A point off the form, or a failed grab, reads as 0.
 */
#include "viewer/ColourPicker.h"

#include "framework/TForm.h"
#include "services/Numbers.h"
#include "viewer/ViewerState.h"
#include "widgets/MessageBox.h"

namespace {

// The form's colour at a point, 0x00BBGGRR; 0 off the form.
qint32 formColourAt(double x, double y)
{
    TForm* form = glViewPictureForm;
    const QPoint at(RoundToInt(x), RoundToInt(y));
    if (!form || !form->rect().contains(at))
        return 0;
    const QImage pixel = form->grab(QRect(at, QSize(1, 1))).toImage();
    return pixel.isNull() ? 0 : QColorToColour(pixel.pixelColor(0, 0));
}

} // namespace

void PickColour(double x, double y)
{
    const qint32 colour = formColourAt(x, y);
    // For example, 197121 is 3 × 65536 + 2 × 256 + 1, which gives red 1, green 2 and blue 3.
    const int red = colour & 255;
    const int green = (colour / 256) & 255;
    const int blue = colour / 65536;
    const qint32 shown = ColourFromParts(red, green, blue);
    const QString text = "RGB Color Constant : " + QString::number(colour) + QChar(13) +
                         "Red : " + QString::number(red) + QChar(13) + "Green : " + QString::number(green) + QChar(13) +
                         "Blue : " + QString::number(blue);
    ShowMessageBox("Color Picker", 200, 250, text, 0, 0, ContrastColour(shown), shown, "ARIAL", 8, "2", "1");
}
