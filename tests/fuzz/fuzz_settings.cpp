// The settings file as start-up reads it, then made usable.
#include "shell/Settings.h"
#include "tests/fuzz/FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StartFuzzProcess();
    static const QString file = SettingsFilePath();
    WriteFuzzFile(file, data, size);
    LoadSettings();
    ValidateSettings();
    return 0;
}
