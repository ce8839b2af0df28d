/*
 * Puts the find dialog's globals back to their declared start values, spare entries included.
 */
#include "dialogs/DialogsState.h"

#include "dialogs/FindImages.h"

void ResetDialogsState()
{
    glFindFolder.clear();
    glFindPatterns = QStringList{QString()};
    glFindResult = QList<FileEntry>{FileEntry{}};
    glFindCount = 0;
    glFindTotFileSize = 0;
    glFindingYN = 0;
    glFindReplaceYN = 0;
}
