#include "browser/BrowserState.h"

#include "browser/MainScreenForms.h"
#include "framework/TForm.h"

namespace {

void release(QPointer<TForm>& form)
{
    if (form)
        form->Unload();
    form = nullptr;
}

} // namespace

void ResetBrowserState()
{
    glCurFolderName.clear();
    glCurDrive.clear();
    glCurThumbNailType.clear();
    glCurFileName.clear();
    glFileList = QList<FileEntry>{FileEntry{}};
    glPathList = QStringList{QString()};
    release(glTopForm);
    release(glLeftForm);
    release(glBottomForm);
    release(glDriveButtonForm);
}
