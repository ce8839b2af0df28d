#pragma once

#include <QString>

class MenuClass;

// Hands a list's event to the list engine's handler of the same name; false when the engine has
// none for it.
bool RouteListEngineEvent(MenuClass& menu, const QString& EventName, int Index, int Button, int Shift, double X,
                          double Y);
