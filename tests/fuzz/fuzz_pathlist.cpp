// The path list file as start-up reads it: records unscrambled, escapes decoded, then sorted.
#include "browser/PathList.h"
#include "browser/PathListFile.h"
#include "tests/fuzz/FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StartFuzzProcess();
    static const QString file = PathListFileName();
    WriteFuzzFile(file, data, size);
    LoadPathList();
    return 0;
}
