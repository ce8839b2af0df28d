#pragma once

#include <functional>

// The skin pop-up of the top bar's "Skin" button.
void ShowSkinMenu();
// After a choice or an Escape in a browser pop-up: the handler of the pop-up named by
// glCurFormProc.
void OnLocalMenuChoice();
// A skin change rebuilds the main screen, which the shell owns; it hands the step down at start-up.
void SetChangeSkinProcedure(std::function<void()> changeSkin);
