/*
 * Returns message box, input box, button style and progress bar globals to start values, closing
 * any open progress dialog.
 */
#include "widgets/WidgetsState.h"

#include "widgets/MessageBox.h"
#include "widgets/ProgressBar.h"
#include "widgets/SkinnedButton.h"

void ResetWidgetsState()
{
    glMsgBoxResult = 0;
    glInputBoxText.clear();
    glInputBoxKey = 0;
    glButtonStyleName.clear();
    CloseProgressBar();
    ProgBarStopYN = 0;
}
