// Picture loading as the viewer and the thumbnail views run it: the trailer test for the names
// that get it, decoding by content under the program's allocation limit (every decoder: Qt's,
// HEIF, JPEG XL, SVG, and camera previews under a camera file's name), a bounded decode for a
// large thumbnail (WebP's through libwebp's scaling) and, for files large enough, the cached
// thumbnail written and read back.
#include "pictures/PictureLoading.h"
#include "pictures/Thumbnails.h"
#include "platform/FileSystem.h"
#include "tests/fuzz/FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StartFuzzProcess();
    // The same bytes under a name that is trailer-tested and one that goes straight to the decoder;
    // the second is decoded only when the trailer test kept the first from the decoder.
    static const QString tested = FuzzFolder() + "/picture.jpg";
    static const QString untested = FuzzFolder() + "/picture.bmp";
    static const QString camera = FuzzFolder() + "/picture.dng";
    static const QString cache = CachedThumbnailPath(untested);
    WriteFuzzFile(tested, data, size);
    WriteFuzzFile(untested, data, size);
    WriteFuzzFile(camera, data, size);

    LoadPictureFile(tested);
    if (!PassesTrailerTest(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size))))
        LoadPictureFile(untested);
    ThumbnailPicture(untested, "LARGE", QSize(400, 250));
    LoadPictureFile(camera, QSize(400, 250));
    if (qint64(size) > UncachedPictureLength) {
        ThumbnailPicture(untested, "CACHED");
        FileSystem::RemoveFile(cache);
    }
    return 0;
}
