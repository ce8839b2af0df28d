#pragma once

#include <QtGlobal>

// The seven colours every browser list takes from the current skin, in the order the lists pass
// them on (colour numbers 0x00BBGGRR).
struct ListColours
{
    qint32 MenuBack;
    qint32 PromptBack;
    qint32 FldBack;
    qint32 MenuFore;
    qint32 PromptFore;
    qint32 FldFore;
    qint32 Border;
};

ListColours GetSkinListColours();
