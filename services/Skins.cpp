/*
 * Holds the fixed table of colour schemes and hands out the current one, building the table on
 * first use.
 */
#include "services/Skins.h"

void BuildSkinTable()
{
    glSkinTable = {
        {11316476, 12, 0},       {11547648, 7, 12648447}, {534708, 9, 5570559},  {4204692, 3, 16048383},
        {3426304, 22, 16777188}, {48340, 1, 0},           {5540056, 12, 0},      {12648447, 7, 0},
        {14720188, 11, 0},       {12632256, 7, 0},        {18684, 22, 15269887}, {534708, 12, 15794175},
        {12888148, 1, 0},        {2709638, 17, 7864319},  {4247700, 2, 0},
    };
}

SkinEntry CurrentSkin()
{
    if (glSkinTable.isEmpty())
        BuildSkinTable();
    // An out-of-range skin number falls back to row 0 instead of reading past the table.
    const int row = glCurSkinNo >= 0 && glCurSkinNo < glSkinTable.size() ? glCurSkinNo : 0;
    return glSkinTable.at(row);
}
