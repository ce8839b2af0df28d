#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// Every reader's fuzz target starts the process as main() does, once: application names, a
// QApplication on the offscreen platform (unless QT_QPA_PLATFORM names another) and the decoder
// limits. Qt's messages are silenced. HOME and the XDG folders point into a private temporary
// folder, so the program's own files land there.
void StartFuzzProcess();
// The private folder, without a trailing '/'.
QString FuzzFolder();
// The input as the file's whole content.
void WriteFuzzFile(const QString& path, const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
