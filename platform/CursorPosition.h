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
// Where the system does not tell the pointer's position (Wayland), the last position the program
// saw in its own windows stands for it from now on.
void TrackPointerWhereNotTold();
