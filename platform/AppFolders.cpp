#include "platform/AppFolders.h"

#include <QDir>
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
    return QStandardPaths::locate(QStandardPaths::AppDataLocation, name);
}
