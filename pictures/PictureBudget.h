#pragma once

#include "pictures/Picture.h"

// Whether a picture of this size, 4 bytes a pixel, may be decoded under the allocation budget.
inline bool FitsPictureBudget(qint64 width, qint64 height)
{
    return width > 0 && height > 0 && width <= 65535 && height <= 65535 &&
           width * height * 4 <= qint64(PictureAllocationLimitMB) * 1024 * 1024;
}
