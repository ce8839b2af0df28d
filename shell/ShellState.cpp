/*
 * Clears the loaded flag, so the next BuildMainScreen reads the settings and the skin table again.
 */
#include "shell/ShellState.h"

#include "shell/MainScreen.h"

void ResetShellState()
{
    glMainScreenLoadedYN = 0;
}
