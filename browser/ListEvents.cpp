/*
 * Dispatches a list's named event to the matching MenuClass handler through one chain of name
 * comparisons, passing index, button, shift and position on unchanged. A false result lets the
 * caller handle the names the chain does not know. Only Image3MouseDown is split by index, between
 * the counter-strip handler and the Image3 handler.
 */
#include "browser/ListEvents.h"

#include "menu/MenuClass.h"

bool RouteListEngineEvent(MenuClass& menu, const QString& EventName, int Index, int Button, int Shift, double X,
                          double Y)
{
    // Names are compared exactly, case included, so a name that differs only in case falls through
    // to false.
    if (EventName == QLatin1String("Text1KeyChange"))
        menu.GetMenu_KeyChange(Index);
    else if (EventName == QLatin1String("Label1MouseMove"))
        menu.GetMenuProc_Label1_MouseMove(Index, Button, Shift, X, Y);
    else if (EventName == QLatin1String("Label2MouseDown"))
        menu.GetMenuProc_LABEL2_MouseDown(Index, Button, Shift, X, Y);
    else if (EventName == QLatin1String("Label2MouseUp"))
        menu.GetMenuProc_LABEL2_MouseUp(Index, Button, Shift, X, Y);
    // The up and down arrows are Image3 1 and 2 and step like the counter strips; the engine's
    // Image3 handler serves only the left and right arrows, 3 and 4.
    else if (EventName == QLatin1String("Image3MouseDown") && Index <= 2)
        menu.GetMenuProc_LABEL2_MouseDown(Index, Button, Shift, X, Y);
    else if (EventName == QLatin1String("Image3MouseDown"))
        menu.GetMenuProc_Image3_MouseDown(Index, Button, Shift, X, Y);
    else if (EventName == QLatin1String("Image3MouseUp"))
        menu.GetMenuProc_Image3_MouseUp(Index, Button, Shift, X, Y);
    else if (EventName == QLatin1String("Button1MouseUp"))
        menu.GetMenuProc_Button1_MouseUp(Index, Button, Shift, X, Y);
    else if (EventName == QLatin1String("Label3MouseDown"))
        menu.GetMenuProc_LABEL3_MouseDown(Index, Button, Shift, X, Y);
    else if (EventName == QLatin1String("Label3MouseMove"))
        menu.GetMenuProc_LABEL3_MouseMove(Index, Button, Shift, X, Y);
    else if (EventName == QLatin1String("Label3MouseUp"))
        menu.GetMenuProc_LABEL3_MouseUp(Index, Button, Shift, X, Y);
    else
        return false;
    // Every matched name gives true, whatever the handler did with the event.
    return true;
}
