#pragma once

#include "framework/TForm.h"
#include "menu/MenuClass.h"

// The pop-up list that the browser's pop-ups and the viewer's file-list panel take turns to
// show; it lives here, below both.
inline MenuClass glLocalMenu;
