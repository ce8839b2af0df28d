#pragma once

#include <QString>
#include <QStringList>

QString ProgramFolder();
QString WindowsFolder();
QString SystemFolder();

// Appends '/' unless the trimmed path already ends in one; the empty text gives "/".
QString AddSlash(const QString& path);
QString FileNamePart(const QString& path);
QString ExtensionPart(const QString& name);

// 1 or 0; wildcard paths are never files or folders.
int IsDriveReady(const QString& path);
int IsFolder(const QString& path);
int IsFile(const QString& path);
int IsSubFolder(const QString& folder, const QString& name);

// Free thousands of bytes on the path's drive, halves to even, saturating at 2147483647.
qint32 DriveFreeThousands(const QString& path);
// The drives followed by one empty entry.
void ListDrives(QStringList& drives);
