#include "viewer/ViewerState.h"

void ResetViewerState()
{
    glViewerFileNo = -1;
    glViewerMovedYN = 0;
}
