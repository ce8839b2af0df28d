/*
 * Lays out a titled field from existing placers: a value label inset in a frame rectangle, a small
 * bold title label above, and a square "BUTTON1" skinned button at the right end. The title takes
 * index + 1 of the same label array, so that index must be free.
 */
#include "widgets/TitledField.h"

#include "framework/GenericForm.h"
#include "framework/PlaceControl.h"
#include "services/Numbers.h"
#include "services/ScreenMetrics.h"
#include "services/TextServices.h"
#include "widgets/SkinnedButton.h"

#include <QWidget>

void PlaceTitledField(GenericForm& form, int index, const QString& value, double left, double top, double width,
                      double height, const QString& title, qint32 valueColour, qint32 backColour, qint32 titleColour,
                      qint32 frameColour, const QString& fontName, int fontSize, int alignment, const QString& bui,
                      qint32 picture, qint32 unused1, qint32 unused2, qint32 pictureWidth, qint32 pictureHeight)
{
    const int s = RoundToInt(ScaledFontSize(fontSize));
    // Inset 2 left and 1 down and 22 narrower, leaving room for the button; its font size is
    // scaled, while the frame gets the raw size.
    PlaceControl(form, index, "LABEL1", left + 2, top + 1, width - 22, height - 2, value, valueColour, backColour,
                 fontName, s, alignment, bui);
    PlaceControl(form, index, "RECT", left, top, width, height, "", frameColour, frameColour, fontName, fontSize,
                 alignment, bui);
    const int t = RoundToInt(ScaledFontSize(8));
    PlaceControl(form, index + 1, "LABEL1", left, top - 15, width, 15, title, titleColour, backColour, fontName, t,
                 alignment, "1");
    // A blank title is still placed, then hidden.
    if (TrimmedLength(title) == 0) {
        if (auto* titleLabel = form.elementAs<QWidget>(ArrayId::Label1, index + 1))
            titleLabel->hide();
    }
    // Width equals height, so the button is square and its right edge meets the frame's; it is one
    // pixel shorter.
    PlaceButton(form, index, "BUTTON1", left + width - height, top, height, height - 1, "", valueColour, backColour,
                fontName, fontSize, alignment, bui, picture, unused1, unused2, pictureWidth, pictureHeight);
}
