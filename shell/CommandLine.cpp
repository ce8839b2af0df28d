#include "shell/CommandLine.h"

#include "platform/FileSystem.h"
#include "services/PathServices.h"
#include "services/TextServices.h"

#include <QDir>

QString CommandLineText(const QStringList& arguments, const QString& workingFolder)
{
    const QString text = arguments.join(u' ');
    const QString unquoted = TrimSpaces(RemoveChar(text, QStringLiteral("\"")));
    if (unquoted.isEmpty() || unquoted.startsWith(FileSystem::Separator))
        return text;
    return QDir::cleanPath(QDir(workingFolder).absoluteFilePath(unquoted));
}

QString CommandLineFolder(const QString& commandLine)
{
    if (TrimmedLength(commandLine) < 4)
        return {};
    const QString name = RemoveChar(FileNamePart(commandLine), QStringLiteral("\""));
    QString head = commandLine.left(qMax<qsizetype>(0, commandLine.size() - name.size() - 1));
    if (head.endsWith(FileSystem::Separator))
        head.chop(1);
    head = RemoveChar(head, QStringLiteral("\""));
    // A file in the root: nothing is left before its slash, and the folder is "/".
    const QString unquoted = TrimSpaces(RemoveChar(commandLine, QStringLiteral("\"")));
    if (TrimSpaces(head).isEmpty() && unquoted.startsWith(FileSystem::Separator))
        return QString(FileSystem::Separator);
    return head;
}
