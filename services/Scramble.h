#pragma once

#include <QString>

// Path-list scrambling: each character's code plus an offset that cycles through 96..128, so
// every plain character (32..127) lands in 128..255. At most 1000 characters.
QString ScrambleText(QString& text);
// The exact inverse; the input unchanged when a code would become negative.
QString UnscrambleText(const QString& text);
