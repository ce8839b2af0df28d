// An album file as opening an album reads it.
#include "browser/AlbumFile.h"
#include "tests/fuzz/FuzzHarness.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StartFuzzProcess();
    static const QString file = [] {
        QDir().mkpath(AlbumFolder("PHOTO"));
        return AlbumFilePath("PHOTO", "Fuzz");
    }();
    WriteFuzzFile(file, data, size);
    ReadAlbumFile(file);
    return 0;
}
