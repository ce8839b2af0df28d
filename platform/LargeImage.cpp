#include "platform/LargeImage.h"

#include <cstdlib>
#include <limits>
#include <sys/mman.h>

namespace {

constexpr qint64 HugePage = 2 * 1024 * 1024;
// Below this the pages saved are not worth a huge page's rounding.
constexpr qint64 SmallestLarge = 4 * HugePage;

} // namespace

QImage NewLargeImage(QSize size, QImage::Format format)
{
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    if (size.isEmpty() || depth <= 0)
        return {};
    // Rows of whole 32-bit words, as QImage lays them out.
    const qint64 bytesPerLine = (qint64(size.width()) * depth + 31) / 32 * 4;
    const qint64 bytes = bytesPerLine * size.height();
    if (bytes < SmallestLarge || bytesPerLine > std::numeric_limits<int>::max())
        return QImage(size, format);
    const qint64 rounded = (bytes + HugePage - 1) / HugePage * HugePage;
    void* pixels = std::aligned_alloc(HugePage, static_cast<size_t>(rounded));
    if (!pixels)
        return {};
#ifdef MADV_HUGEPAGE
    madvise(pixels, static_cast<size_t>(rounded), MADV_HUGEPAGE);
#endif
    return QImage(
        static_cast<uchar*>(pixels), size.width(), size.height(), static_cast<qsizetype>(bytesPerLine), format,
        [](void* buffer) { std::free(buffer); }, pixels);
}
