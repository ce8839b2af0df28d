#include "menu/MenuState.h"

#include "menu/LocalMenu.h"
#include "menu/MenuClass.h"

void ResetMenuState()
{
    ChkBoxValues.clear();
    glLocalMenu.UnLoadMenuClass();
    glLocalMenu = MenuClass();
}
