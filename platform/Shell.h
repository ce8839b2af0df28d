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
    // Starts a program with arguments, detached: its process id, 0 when it could not start.
    virtual qint64 start(const QString& program, const QStringList& arguments) = 0;
    // Offers the desktop's choice of programs for a file; best effort, nothing when it cannot.
    virtual void openWith(const QString& path) = 0;
};

class SystemShellLauncher : public ShellLauncher
{
public:
    int open(const QString& path) override;
    qint64 start(const QString& program, const QStringList& arguments) override;
    void openWith(const QString& path) override;
};

ShellLauncher& Shell();
void SetShellLauncher(ShellLauncher* launcher);
