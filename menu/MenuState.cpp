#include "menu/MenuState.h"

#include "menu/AlbumBasketList.h"
#include "menu/LocalMenu.h"
#include "menu/MenuClass.h"

void ResetMenuState()
{
    ChkBoxValues.clear();
    glAlbumBasketList = QStringList{QString()};
    glLocalMenu.UnLoadMenuClass();
    glLocalMenu = MenuClass();
}
