#pragma once

#include <QList>
#include <QtGlobal>

// The colour schemes. Kept here, below every subsystem that colours something by the skin.
struct SkinEntry
{
    qint32 BackColor;
    qint16 ShadeRows;
    qint32 TextColor;
};

inline QList<SkinEntry> glSkinTable;
inline qint16 glCurSkinNo = 0;

void BuildSkinTable();
// The current skin's row; row 0 when the table is not built or the number is out of range.
SkinEntry CurrentSkin();
