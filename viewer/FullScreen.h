#pragma once

#include <QString>

class MDITForm;

// Enters or leaves full-screen mode by glFullScreenYN. In full-screen mode the frame has no caption
// and covers the screen, the picture form covers the view and the top bar shows only at an edge.
void ToggleFullScreen();
// "REMOVE": the frame full screen without caption; any other mode: maximised with its caption.
void SetFrameStyle(MDITForm* frame, const QString& mode);
// Shows the top bar at the top of the screen or at its bottom, over the picture.
void ShowTopBarAtEdge(bool atTop);
// Captions of flat buttons 10 and 11 for the mode and the slide show.
void SetExitCaptions();
