/*
 * Maps each ArrayId to its name, and answers which arrays each form type has, which arrays are
 * painted as lightweight controls and how the skinned-button arrays group into families. Every
 * helper relies on the enum's order: names is indexed by the enum value, and the four members of
 * each button part are consecutive, so member n of a part is its first id plus n minus 1.
 */
#include "framework/ControlArrays.h"

#include <array>

namespace {

// Indexed by the enum value, so it must keep the enum's order and its count.
constexpr std::array<const char*, ArrayCount> names{
    "Label1",        "Label2",        "Label3",        "Label4",    "Text1",     "GIText1",   "Shape1",
    "Line1",         "Line2",         "Line3",         "Line4",     "Check1",    "Picture1",  "NGButPicture1",
    "Image1",        "Image2",        "Image3",        "Timer1",    "Button2",   "ButLabel1", "ButLabel2",
    "ButLabel3",     "ButLabel4",     "ButImage1",     "ButImage2", "ButImage3", "ButImage4", "ButTextLabel1",
    "ButTextLabel2", "ButTextLabel3", "ButTextLabel4", "ButShape1", "ButShape2", "ButShape3", "ButShape4",
    "ButLine1",      "ButLine2",      "ButLine3",      "ButLine4",  "List1",     "DirMS1"};

int offset(ArrayId id, ArrayId first)
{
    return static_cast<int>(id) - static_cast<int>(first);
}

bool inRange(ArrayId id, ArrayId first, ArrayId last)
{
    return id >= first && id <= last;
}

ArrayId familyMember(ArrayId first, int family)
{
    // qBound clamps family to the range 1 to 4: ButImage1 with family 3 gives ButImage3, family 0
    // gives ButImage1 and family 7 gives ButImage4.
    return static_cast<ArrayId>(static_cast<int>(first) + qBound(1, family, 4) - 1);
}

} // namespace

QString ArrayName(ArrayId id)
{
    // Count has no name and gives an empty string.
    return id == ArrayId::Count ? QString() : QString::fromLatin1(names[static_cast<size_t>(id)]);
}

bool FormHasArray(FormType type, ArrayId id)
{
    if (id == ArrayId::Count)
        return false;
    // TForm has every array except GIText1, List1 and DirMS1.
    if (type == FormType::TForm)
        return id != ArrayId::GIText1 && id != ArrayId::List1 && id != ArrayId::DirMS1;
    // TFormModal lacks these five arrays and every button part outside family 1. ButtonFamilyOf is
    // 0 for non-button arrays, so those pass the test.
    switch (id) {
    case ArrayId::Label3:
    case ArrayId::Label4:
    case ArrayId::NGButPicture1:
    case ArrayId::Image3:
    case ArrayId::Button2: return false;
    default: return ButtonFamilyOf(id) <= 1;
    }
}

bool IsLightweight(ArrayId id)
{
    // Ranges in enum order: Shape1 to Line4 covers the shape and the four lines, and ButLabel1 to
    // ButLine4 covers every button part.
    return inRange(id, ArrayId::Label1, ArrayId::Label4) || inRange(id, ArrayId::Shape1, ArrayId::Line4) ||
           inRange(id, ArrayId::Image1, ArrayId::Image3) || inRange(id, ArrayId::ButLabel1, ArrayId::ButLine4);
}

int ButtonFamilyOf(ArrayId id)
{
    // The first id of each part. An offset of 0 to 3 from one of them gives the family: ButShape3
    // is 2 past ButShape1, so it is family 3.
    for (ArrayId first :
         {ArrayId::ButLabel1, ArrayId::ButImage1, ArrayId::ButTextLabel1, ArrayId::ButShape1, ArrayId::ButLine1}) {
        const int at = offset(id, first);
        if (at >= 0 && at < 4)
            return at + 1;
    }
    return 0;
}

ArrayId ButLabelOf(int family)
{
    return familyMember(ArrayId::ButLabel1, family);
}

ArrayId ButImageOf(int family)
{
    return familyMember(ArrayId::ButImage1, family);
}

ArrayId ButTextLabelOf(int family)
{
    return familyMember(ArrayId::ButTextLabel1, family);
}

ArrayId ButShapeOf(int family)
{
    return familyMember(ArrayId::ButShape1, family);
}

ArrayId ButLineOf(int family)
{
    return familyMember(ArrayId::ButLine1, family);
}
