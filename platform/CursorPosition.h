#pragma once

#include <QPoint>

// Where the mouse pointer is, so that a test can put it anywhere.
class PointerSource
{
public:
    virtual ~PointerSource() = default;
    // Screen pixels.
    virtual QPoint position() const = 0;
};

// The pointer's position on the screen in pixels; from the system unless a test installed
// another source (nullptr restores the system's).
QPoint CursorPosition();
void SetPointerSource(PointerSource* source);
