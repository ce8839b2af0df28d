#pragma once

#include <QString>

class QWidget;

// Text with letters beyond ASCII and characters beyond Latin-1, as users type file names.
inline const QString TypedSample = QStringLiteral("Käfer ß 日本");

// Types text into widget with QTest, one key click per character and no delay; characters beyond
// ASCII, which QTest's key table lacks, arrive with their Qt key (Latin-1 letters) or as their
// text alone, as an input method gives them.
void TypeText(QWidget* widget, const QString& text);

// Queues the key presses and releases of text all at once and then lets them run: keys that a
// fast typist's X server delivers before the program takes the first. A handler that lets events
// run inside a key event lets the next key in before its own character is placed.
void QueueTypedText(QWidget* widget, const QString& text);
