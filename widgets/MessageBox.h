#pragma once

#include <QString>
#include <QtGlobal>

// How the last box closed.
inline qint16 glMsgBoxResult = 0; // 1 accepted, 0 cancelled
inline QString glInputBoxText;    // the entered text when accepted, else empty
inline qint16 glInputBoxKey = 0;  // 13 or 27, the key that closed an input box

// Asks in a modal box; 1 for "OK", "Yes" or "Retry" (or O, R, Y), 0 for "Cancel" or "No" (or C, N).
// Button styles: 0 "OK", 1 "OK"/"Cancel", 2 "Yes"/"No", 3 "Retry"/"Cancel". Sizes are design pixels.
qint16 ShowMessageBox(const QString& glTitle, double glTop, double glWidth, const QString& glMsgStr,
                      qint16 glButtonStyle, qint16 glDefButton, qint32 glForeColor, qint32 glBackColor,
                      const QString& glFontName, qint16 glFontSize, const QString& glTextJusti, const QString& glBUI);

// Asks for a line of text; the text when closed with Enter or "OK", else the empty text.
// glForeColor and glBackColor are accepted but the box keeps its own colours.
QString ShowInputBox(const QString& glIBTitle, double glLeft, double glTop, double glIBWidth, double glIBHeight,
                     double glIBGIWidth, const QString& glMsgStr, const QString& glIBDefStr, qint16 glIBMaxLen,
                     qint32 glForeColor, qint32 glBackColor, qint32 glIBForeColor, qint32 glIBBackColor,
                     const QString& glFontName, qint16 glFontSize, const QString& glBUI);
