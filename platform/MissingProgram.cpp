/*
 * Looks the program up on the PATH and, when it is absent, names the package that brings it if the
 * fixed table lists that program.
 */
#include "platform/MissingProgram.h"

#include <QHash>
#include <QStandardPaths>

QString MissingProgramText(const QString& program)
{
    static const QHash<QString, QString> packages{
        {"xdg-open", "xdg-utils"},       {"xdg-mime", "xdg-utils"},  {"pavucontrol", "pavucontrol"},
        {"gsettings", "libglib2.0-bin"}, {"xfconf-query", "xfconf"}, {"qdbus", "qdbus-qt5"},
    };
    if (!QStandardPaths::findExecutable(program).isEmpty())
        return {};
    // Programs not in the table get the shorter message.
    const QString package = packages.value(program);
    return package.isEmpty() ? program + " is not installed."
                             : program + " is not installed: install the package " + package + '.';
}
