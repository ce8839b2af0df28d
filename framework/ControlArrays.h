#pragma once

#include "framework/FormProcedure.h"

#include <QString>

// The control arrays of the generic forms. Element i of an array is created on demand as a
// copy of the array's template.
// clang-format off: the arrays in their groups read better than one to a line.
enum class ArrayId
{
    Label1,
    Label2,
    Label3,
    Label4,
    Text1,
    GIText1,
    Shape1,
    Line1,
    Line2,
    Line3,
    Line4,
    Check1,
    Picture1,
    NGButPicture1,
    Image1,
    Image2,
    Image3,
    Timer1,
    Button2,
    ButLabel1,
    ButLabel2,
    ButLabel3,
    ButLabel4,
    ButImage1,
    ButImage2,
    ButImage3,
    ButImage4,
    ButTextLabel1,
    ButTextLabel2,
    ButTextLabel3,
    ButTextLabel4,
    ButShape1,
    ButShape2,
    ButShape3,
    ButShape4,
    ButLine1,
    ButLine2,
    ButLine3,
    ButLine4,
    List1,
    DirMS1,
    Count
};
// clang-format on

inline constexpr int ArrayCount = static_cast<int>(ArrayId::Count);

// The array's own name ("Label1", "ButImage3"...).
QString ArrayName(ArrayId id);
bool FormHasArray(FormType type, ArrayId id);
// Labels, images, lines and shapes are painted beneath every windowed control.
bool IsLightweight(ArrayId id);

// Skinned-button families: 1 to 4 for the four sets of parts; 0 for other arrays.
int ButtonFamilyOf(ArrayId id);
ArrayId ButLabelOf(int family);
ArrayId ButImageOf(int family);
ArrayId ButTextLabelOf(int family);
ArrayId ButShapeOf(int family);
ArrayId ButLineOf(int family);
