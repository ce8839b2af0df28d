#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// The local socket through which a second start hands its command line to the program that runs:
// a name in the abstract namespace made from the data folder, so that no path is too long for a
// socket and nothing is left behind by a program that was killed.
QString InstanceSocketName(const QString& dataFolder);

// Hands commandLine (empty: only come to the front) to the running program and waits until it
// has acted on it; false when none takes it within a few seconds.
bool HandToRunningInstance(const QString& dataFolder, const QString& commandLine);

// Takes the command lines that later starts hand over, while it lives. Only the holder of the
// lock makes one. The abstract namespace has no access rights, so both ends talk only to a
// process of their own user.
class InstanceListener : public QObject
{
    Q_OBJECT

public:
    explicit InstanceListener(const QString& dataFolder, QObject* parent = nullptr);
    bool listening() const;

signals:
    void handedOver(const QString& commandLine);

private:
    void take();

    QLocalServer* m_server = nullptr;
};
