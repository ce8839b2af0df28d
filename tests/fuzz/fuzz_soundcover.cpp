// The cover of a sound file as the thumbnail views ask for it: the same bytes under the name of
// every sound kind, so that each of TagLib's readers (ID3v2 in MP3 and WAV, FLAC, Ogg Vorbis and
// Opus, MP4, ASF) parses them, and whatever picture they hold decoded by content.
#include "pictures/SoundCover.h"
#include "tests/fuzz/FuzzHarness.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StartFuzzProcess();
    static const QStringList kinds{"mp3", "wav", "flac", "ogg", "opus", "m4a", "wma"};
    for (const QString& kind : kinds) {
        const QString path = FuzzFolder() + "/sound." + kind;
        WriteFuzzFile(path, data, size);
        SoundCover(path, QSize(400, 250));
    }
    return 0;
}
