/*
 * Puts the screen metrics back to their header start values and empties the skin table so
 * CurrentSkin rebuilds it. It also clears the two window flags, so each test starts from the same
 * state.
 */
#include "services/ServicesState.h"

#include "services/ScreenMetrics.h"
#include "services/Skins.h"
#include "services/WindowServices.h"

void ResetServicesState()
{
    glTwipsPerPixelX = 15;
    glTwipsPerPixelY = 15;
    glScreenWidth = 640;
    glScreenHeight = 480;
    glScaleX = 1;
    glScaleY = 1;
    glSkinTable.clear();
    glCurSkinNo = 0;
    glButtonHeldYN = 0;
    glBoxOpenYN = 0;
}
