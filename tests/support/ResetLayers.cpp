// The globals of every layer up to the test's top layer back to their start values, highest
// first. PIXARO_TOP_LAYER is that layer's place in the layer list (platform 0 ... shell 9): a test
// links only the layers it tests, so each top layer has a library of its own made of this file.
#include "tests/support/PixaroTest.h"

#if PIXARO_TOP_LAYER >= 9
#include "shell/ShellState.h"
#endif
#if PIXARO_TOP_LAYER >= 8
#include "browser/BrowserState.h"
#endif
#if PIXARO_TOP_LAYER >= 7
#include "viewer/ViewerState.h"
#endif
#if PIXARO_TOP_LAYER >= 6
#include "menu/MenuState.h"
#endif
#if PIXARO_TOP_LAYER >= 5
#include "dialogs/DialogsState.h"
#endif
#if PIXARO_TOP_LAYER >= 4
#include "widgets/WidgetsState.h"
#endif
#if PIXARO_TOP_LAYER >= 3
#include "framework/FrameworkState.h"
#endif
#if PIXARO_TOP_LAYER >= 1
#include "services/ServicesState.h"
#endif

void ResetLayerStates()
{
#if PIXARO_TOP_LAYER >= 9
    ResetShellState();
#endif
#if PIXARO_TOP_LAYER >= 8
    ResetBrowserState();
#endif
#if PIXARO_TOP_LAYER >= 7
    ResetViewerState();
#endif
#if PIXARO_TOP_LAYER >= 6
    ResetMenuState();
#endif
#if PIXARO_TOP_LAYER >= 5
    ResetDialogsState();
#endif
#if PIXARO_TOP_LAYER >= 4
    ResetWidgetsState();
#endif
#if PIXARO_TOP_LAYER >= 3
    ResetFrameworkState();
#endif
#if PIXARO_TOP_LAYER >= 1
    ResetServicesState();
#endif
}
