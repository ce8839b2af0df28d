/*
 * Returns all menu state to its initial values and drops every thumbnail prefetched for a page.
 */
#include "menu/MenuState.h"

#include "menu/AlbumBasketList.h"
#include "menu/LocalMenu.h"
#include "menu/MenuClass.h"
#include "pictures/PagePrefetch.h"

void ResetMenuState()
{
    ChkBoxValues.clear();
    glAlbumBasketList = QStringList{QString()};
    glLocalMenu.UnLoadMenuClass();
    glLocalMenu = MenuClass();
    PagePrefetch::instance().dropAll();
}
