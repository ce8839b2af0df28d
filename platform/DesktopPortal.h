#pragma once

#include <QString>

// Asks the desktop portal to let the user pick a program for the file. Sent without waiting for
// the user's answer; false when no portal can be reached, so nothing would happen.
bool OfferOpenWithChooser(const QString& path);
