#include "menu/MenuState.h"

#include "menu/MenuClass.h"

void ResetMenuState()
{
    ChkBoxValues.clear();
}
