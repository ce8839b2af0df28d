// The Windows metafile decoder, at the picture's natural size.
#include "pictures/metafile/WmfDecoder.h"
#include "tests/fuzz/FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StartFuzzProcess();
    DecodeWmf(QByteArrayView(data, qsizetype(size)), QSize());
    return 0;
}
