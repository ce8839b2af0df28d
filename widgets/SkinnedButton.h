#pragma once

#include <QString>

class GenericForm;
class QWidget;

// The drawing style of skinned buttons; "Standard" from the frame's first activation.
inline QString glButtonStyleName;

// Push buttons assembled from a bordered body label, a caption label, a picture and four bevel
// lines, in the families "BUTTON1", "BUTTON3" and "BUTTON4". Positions in design pixels.
void PlaceButton(GenericForm& form, int Index, const QString& kind, double left, double top, double width,
                 double height, const QString& caption, qint32 foreColor, qint32 backColor, const QString& fontName,
                 int fontSize, int alignment, const QString& BUI, qint32 picture, qint32 unused1, qint32 unused2,
                 qint32 pictureWidth, qint32 pictureHeight);

// Draws the bevel of the look "UP" (raised) or "DOWN" (pressed) around the body, in screen pixels.
void DrawButtonState(GenericForm& form, QWidget* body, int Index, const QString& kind, const QString& state, int left,
                     int top, int width, int height);

// "LOAD", "SETVISIBLE" (visible 0 hides, -1 shows) or "UNLOAD" the button's four bevel lines.
void ButtonLines(GenericForm& form, const QString& kind, int Index, const QString& action, int visible);

void SetButtonVisible(GenericForm& form, int Index, const QString& kind, int visible);
void SetButtonCaption(GenericForm& form, int Index, const QString& kind, const QString& caption,
                      quint8 pictureButtonYN);

// The family number of a kind (1, 3 or 4); 0 for any other text.
int ButtonFamily(const QString& kind);

// Lets the forms draw a skinned button pressed and raised around its press and release.
void InstallSkinnedButtonLook();
