#pragma once

#include <QString>
#include <QStringList>

// Hands files to other programs. Paths travel as arguments, never through a shell string.
class ShellLauncher
{
public:
    // What a successful open returns, as the rest of the program counts it.
    static constexpr int OpenedResult = 42;

    virtual ~ShellLauncher() = default;
    // Opens a file or folder with its associated program: OpenedResult when one took it, else 0.
    virtual int open(const QString& path) = 0;
    // Starts a program with arguments, detached; false when it could not start.
    virtual bool start(const QString& program, const QStringList& arguments) = 0;
};

class SystemShellLauncher : public ShellLauncher
{
public:
    int open(const QString& path) override;
    bool start(const QString& program, const QStringList& arguments) override;
};

ShellLauncher& Shell();
void SetShellLauncher(ShellLauncher* launcher);
