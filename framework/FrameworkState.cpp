#include "framework/FrameworkState.h"

#include "framework/FormProcedure.h"
#include "framework/MDITForm.h"
#include "framework/TForm.h"
#include "framework/WheelHook.h"

void ResetFrameworkState()
{
    FormRegistry::Clear();
    glCurFormProc.clear();
    RemoveMessageHook();
    if (glListBaseForm)
        glListBaseForm->Unload();
    glListBaseForm = nullptr;
    // The frame belongs to whoever made it; only the reference goes.
    glMainFrame = nullptr;
}
