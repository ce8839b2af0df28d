#pragma once

#include <QString>
#include <QStringList>

// What `pixaro --help` or `pixaro --version` prints: the usage or the version, ending in a line
// break. Empty for every other command line, which names a picture.
QString CommandLineReply(const QStringList& arguments);
// The program's arguments as one command-line text, a relative path made absolute.
QString CommandLineText(const QStringList& arguments, const QString& workingFolder);
// The folder of the file a command line names: the text before its last '/', without double
// quotes; empty when the trimmed command line is shorter than 4 characters.
QString CommandLineFolder(const QString& commandLine);
