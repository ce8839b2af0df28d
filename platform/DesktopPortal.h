#pragma once

#include <QString>

// Asks the desktop portal to let the user pick a program for the file. Sent without waiting for
// an answer; nothing happens where no portal runs.
void OfferOpenWithChooser(const QString& path);
