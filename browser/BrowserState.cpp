#include "browser/BrowserState.h"

void ResetBrowserState()
{
    glViewerFileNo = -1;
    glViewerMovedYN = 0;
    glPathList = QStringList{QString()};
}
