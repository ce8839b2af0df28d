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
    // Offers the desktop's choice of programs for a file: true when the desktop was asked, false
    // when nothing can offer one.
    virtual bool openWith(const QString& path) = 0;
    // Why the last open, start or choice failed, for a message to the user; empty when it did not.
    virtual QString lastProblem() const = 0;
};

class SystemShellLauncher : public ShellLauncher
{
public:
    int open(const QString& path) override;
    qint64 start(const QString& program, const QStringList& arguments) override;
    bool openWith(const QString& path) override;
    QString lastProblem() const override { return m_problem; }

private:
    QString m_problem;
};

ShellLauncher& Shell();
void SetShellLauncher(ShellLauncher* launcher);
