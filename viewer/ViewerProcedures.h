#pragma once

#include <QString>

// The form procedures of the viewer's top bar and picture form.
void VIEWIMAGEFORMTOPPROC(const QString& EventName, int Index, int Button, int KeyCode, int Shift, double X, double Y,
                          qint32 Reserved1, qint32 Reserved2);
void VIEWIMAGEFORMBOTPROC(const QString& EventName, int Index, int Button, int KeyCode, int Shift, double X, double Y,
                          qint32 Reserved1, qint32 Reserved2);
