/*
 * Prepares the process before the QApplication exists and configures the application after it
 * exists; PIXARO_TEST_MAIN calls them in that order.
 */
#include "tests/support/TestMain.h"

#include "platform/Application.h"

#include <QDir>
#include <QFile>

void PrepareTestEnvironment()
{
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString folder = qEnvironmentVariable(name);
        // Unset or empty variables are skipped; mkpath also creates any missing parent folders.
        if (!folder.isEmpty())
            QDir().mkpath(folder);
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    SetApplicationNames();
}

void ConfigureTestApplication()
{
    ConfigureApplication();
}
