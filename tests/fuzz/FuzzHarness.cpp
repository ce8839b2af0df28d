/*
 * Prepares a process for a fuzz target, once: Qt's messages go to a handler that drops them, and a
 * fresh temporary folder becomes HOME and holds the XDG data, config, cache and runtime folders. A
 * QApplication is then made with a fixed one-word argument list, on the offscreen platform unless
 * one is already named. FuzzFolder returns that folder's path, or an empty string before start-up.
 * WriteFuzzFile ends the process when it cannot store the whole input.
 */
#include "tests/fuzz/FuzzHarness.h"

#include "platform/Application.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QTemporaryDir* privateFolder = nullptr;

void silence(QtMsgType, const QMessageLogContext&, const QString&) {}

void pointInto(const char* variable, const QString& folder)
{
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv(variable, QFile::encodeName(folder));
}

} // namespace

void StartFuzzProcess()
{
    // Returns at once on later calls, so a target can call it for every input.
    if (privateFolder)
        return;
    qInstallMessageHandler(silence);
    // Lives as long as the process, as the application does.
    privateFolder = new QTemporaryDir(QDir::tempPath() + "/pixaro-fuzz-XXXXXX");
    if (!privateFolder->isValid())
        qFatal("no private folder for the fuzz target");
    const QString root = privateFolder->path();
    pointInto("HOME", root);
    pointInto("XDG_DATA_HOME", root + "/data");
    pointInto("XDG_CONFIG_HOME", root + "/config");
    pointInto("XDG_CACHE_HOME", root + "/cache");
    pointInto("XDG_RUNTIME_DIR", root + "/runtime");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    SetApplicationNames();
    // Static because QApplication needs argc and argv to stay valid for as long as it lives.
    static int argc = 1;
    static char name[] = "pixaro-fuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    ConfigureApplication();
}

QString FuzzFolder()
{
    return privateFolder ? privateFolder->path() : QString();
}

void WriteFuzzFile(const QString& path, const uint8_t* data, size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        qFatal("cannot write %s", qPrintable(path));
}
