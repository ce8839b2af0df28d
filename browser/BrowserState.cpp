/*
 * Returns the browser's shared globals to their starting state: the text state is emptied, each
 * list is left holding one empty entry, and the flags are set to 0. The album basket state is then
 * reset, and the four bar forms and the three lists are released.
 */
#include "browser/BrowserState.h"

#include "browser/AlbumBasket.h"
#include "browser/BrowserLists.h"
#include "browser/MainScreenForms.h"
#include "framework/TForm.h"

namespace {

void release(QPointer<TForm>& form)
{
    // Only a form that still exists is unloaded; the pointer is dropped either way.
    if (form)
        form->Unload();
    form = nullptr;
}

// A list's collected files outlive its forms; a fresh list has none.
void release(MenuClass& list)
{
    list.UnLoadMenuClass();
    list = MenuClass();
}

} // namespace

void ResetBrowserState()
{
    glCurFolderName.clear();
    glCurDrive.clear();
    glCurThumbNailType.clear();
    glCurFileName.clear();
    glFolderNames = QStringList{QString()};
    glFileList = QList<FileEntry>{FileEntry{}};
    glTotFileSize = 0;
    glPathList = QList<PathEntry>{PathEntry{}};
    glLocalMenuOpenYN = 0;
    glShowingFindResultYN = 0;
    glEnterOpensYN = 0;
    glCurAlbumType.clear();
    glCurAlbumName.clear();
    glAlbumBasketShownYN = 0;
    ResetAlbumBasketState();
    release(glTopForm);
    release(glLeftForm);
    release(glBottomForm);
    release(glDriveButtonForm);
    release(glFileListMenu);
    release(glFolderListMenu);
    release(glDriveBarMenu);
}
