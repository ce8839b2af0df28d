/*
 * Turns the program's arguments into a reply or a picture path. CommandLineReply answers an exact
 * --help or --version, CommandLineText joins and makes absolute everything else, and
 * CommandLineFolder takes the folder from that text, keeping "/" for a file in the root.
 */
#include "shell/CommandLine.h"

#include "platform/FileSystem.h"
#include "services/PathServices.h"
#include "services/TextServices.h"

#include <QDir>

namespace {

const QString Usage =
    QStringLiteral("Usage: pixaro [PICTURE]\n"
                   "       pixaro --help | --version\n"
                   "\n"
                   "Varnholt Pixaro shows the pictures, movies and sound files of a folder as thumbnails or as a\n"
                   "list and opens pictures in a full-screen viewer. With PICTURE it starts in the picture's\n"
                   "folder and shows the picture.\n"
                   "\n"
                   "  PICTURE    a file; everything after the program's name is taken as one path, so a path\n"
                   "             with spaces needs no quotes\n"
                   "  --help     print this text and exit\n"
                   "  --version  print the version and exit\n"
                   "\n"
                   "Settings, favourite folders and albums are kept in $XDG_DATA_HOME/Varnholt/Pixaro\n"
                   "(usually ~/.local/share/Varnholt/Pixaro). In the program, F1 lists the hidden keys and the\n"
                   "Help button opens the full help page; see also pixaro(1).\n");

} // namespace

QString CommandLineReply(const QStringList& arguments)
{
    // Only a lone argument matches, so "--help x" is taken as a path.
    if (arguments == QStringList{QStringLiteral("--help")})
        return Usage;
    if (arguments == QStringList{QStringLiteral("--version")})
        return QStringLiteral("Varnholt Pixaro " PIXARO_VERSION "\n");
    return {};
}

QString CommandLineText(const QStringList& arguments, const QString& workingFolder)
{
    // A path that the shell split at its spaces becomes one again: {"my", "pic.jpg"} gives "my
    // pic.jpg".
    const QString text = arguments.join(u' ');
    const QString unquoted = TrimSpaces(RemoveChar(text, QStringLiteral("\"")));
    // An empty or already absolute line comes back exactly as joined, with its quotes.
    if (unquoted.isEmpty() || unquoted.startsWith(FileSystem::Separator))
        return text;
    // A relative line is resolved and cleaned without quotes: workingFolder "/home/a" and
    // "pics/../x.jpg" give "/home/a/x.jpg".
    return QDir::cleanPath(QDir(workingFolder).absoluteFilePath(unquoted));
}

QString CommandLineFolder(const QString& commandLine)
{
    if (TrimmedLength(commandLine) < 4)
        return {};
    const QString name = RemoveChar(FileNamePart(commandLine), QStringLiteral("\""));
    // The name's length plus one for its separator is cut from the end; qMax keeps the count from
    // going negative.
    QString head = commandLine.left(qMax<qsizetype>(0, commandLine.size() - name.size() - 1));
    // When a closing quote was removed from the name above, one character more stays in the head,
    // the separator, and it goes here.
    if (head.endsWith(FileSystem::Separator))
        head.chop(1);
    head = RemoveChar(head, QStringLiteral("\""));
    // A file in the root: nothing is left before its slash, and the folder is "/".
    const QString unquoted = TrimSpaces(RemoveChar(commandLine, QStringLiteral("\"")));
    if (TrimSpaces(head).isEmpty() && unquoted.startsWith(FileSystem::Separator))
        return QString(FileSystem::Separator);
    return head;
}
