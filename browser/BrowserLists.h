#pragma once

#include "framework/TForm.h"
#include "menu/MenuClass.h"

// The browser's three lists, each created on first use and shown again under its procedure
// name; the pop-ups use the shared glLocalMenu.
inline MenuClass glFileListMenu;
inline MenuClass glFolderListMenu;
inline MenuClass glDriveBarMenu;
