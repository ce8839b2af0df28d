#include "platform/AppFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString ProgramDataFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return folder;
}

QString BackgroundsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/backgrounds/";
    QDir().mkpath(folder);
    return folder;
}

QString LocateDataFile(const QString& name)
{
    const QString found = QStandardPaths::locate(QStandardPaths::AppDataLocation, name);
    if (!found.isEmpty())
        return found;
    // Beside the program as installed under any prefix (<prefix>/bin and <prefix>/share), and in
    // the build tree, which lays the data out the same way.
    const QString besideProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/") +
                                  QCoreApplication::organizationName() + u'/' + QCoreApplication::applicationName() +
                                  u'/' + name;
    return QFileInfo(besideProgram).isFile() ? QDir::cleanPath(besideProgram) : QString();
}
