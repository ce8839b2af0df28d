#pragma once

class MDITForm;

// A main frame as the program's load leaves it: shown maximised, the frame every screen is built
// on, with its list base form. The caller owns it.
MDITForm* ShowTestFrame();
