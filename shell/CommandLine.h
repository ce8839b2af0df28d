#pragma once

#include <QString>
#include <QStringList>

// The program's arguments as one command-line text, a relative path made absolute.
QString CommandLineText(const QStringList& arguments, const QString& workingFolder);
// The folder of the file a command line names: the text before its last '/', without double
// quotes; empty when the trimmed command line is shorter than 4 characters.
QString CommandLineFolder(const QString& commandLine);
