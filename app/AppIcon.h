#pragma once

#include <QIcon>
#include <QImage>

// The program's icon, drawn in code: the window icon and the icons installed into the desktop's
// theme are one picture. A framed landscape photograph in front of a second, tilted one, on a
// rounded tile; below 32 pixels the details that would only blur are left out.
QImage DrawAppIcon(int size);
// The window icon, drawn at the sizes desktops ask for.
QIcon AppIcon();
