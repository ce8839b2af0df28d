#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

// The message box's and input box's layouts as plain arithmetic. Box edges are design pixels
// (PlaceForm scales them); controls are screen pixels inside the box.

// A long message without line breaks of its own shows as three lines of 75 characters at most.
QString MessageBoxLines(const QString& message);
// The captions of button styles 0 to 3; any other style gets the one "OK".
QStringList ButtonCaptions(int buttonStyle);
// Fonts of the box follow the screen's aspect ratio.
double BoxFontSize(double size, double scaleX, double scaleY);

struct MessageBoxLayout
{
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    QRect label;
    QRect button0;
    QRect button1;
};

// textWidth and textHeight are the message's measured size in pixels at the unscaled font.
MessageBoxLayout LayoutMessageBox(double textWidth, double textHeight, double minimumWidth, double top, int buttonCount,
                                  double scaleX, double scaleY);

struct InputBoxLayout
{
    double layoutWidth = 0; // at least 150
    double width = 0;
    double height = 0; // at least 100
    QRect label;
    QRect field;
    QRect button0;
    QRect button1;
};

// fieldWidth and lineHeight are pixels, used unscaled.
InputBoxLayout LayoutInputBox(double layoutWidth, double height, double fieldWidth, double lineHeight, double scaleX,
                              double scaleY);
