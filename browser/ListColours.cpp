/*
 * Derives the seven list colours from the current skin's back colour. Prompts get near-white or
 * near-black depending on how dark the back colour is, and fields get a shifted back colour with
 * contrasting text.
 */
#include "browser/ListColours.h"

#include "services/Numbers.h"
#include "services/Skins.h"

ListColours GetSkinListColours()
{
    const SkinEntry skin = CurrentSkin();
    int blue = 0, green = 0, red = 0;
    SplitColour(skin.BackColor, blue, green, red);
    // One channel at or below 110 counts as dark, so the prompt back becomes near-white and its
    // text near-black.
    const bool anyDark = red <= 110 || green <= 110 || blue <= 110;
    const bool anyBelow223 = red < 223 || green < 223 || blue < 223;
    const qint32 light = ColourFromParts(240, 240, 240);
    const qint32 dark = ColourFromParts(10, 10, 10);
    // Fields shift by +30, or by -30 when every channel is 223 or more.
    const qint32 fieldBack = ShiftColour(anyBelow223 ? 30 : -30, blue, green, red);
    return {skin.BackColor,
            anyDark ? light : dark,
            fieldBack,
            skin.TextColor,
            anyDark ? dark : light,
            ContrastColour(fieldBack),
            ShiftColour(-40, blue, green, red)};
}
