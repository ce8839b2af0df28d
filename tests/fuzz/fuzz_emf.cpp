// The enhanced metafile player, at the picture's natural size.
#include "pictures/metafile/EmfPlayer.h"
#include "tests/fuzz/FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StartFuzzProcess();
    PlayEmf(QByteArrayView(data, qsizetype(size)), QSize());
    return 0;
}
