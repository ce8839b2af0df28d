#pragma once

#include <QByteArrayView>
#include <QString>

// A font's character set, as the records give it (LOGFONT's lfCharSet).
inline constexpr quint8 SymbolCharset = 2;

// Text bytes of a record in the code page of the font's character set: Windows-1252 for the ANSI
// and default sets, the Symbol encoding for the symbol set, Latin-1 for sets we do not know.
QString DecodeGdiText(QByteArrayView bytes, quint8 charset);
