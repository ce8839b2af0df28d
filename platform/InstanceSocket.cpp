#include "platform/InstanceSocket.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace {

constexpr int WaitMilliseconds = 5000;
// One command line a connection, ended by a line feed, in UTF-8.
constexpr char End = '\n';

} // namespace

QString InstanceSocketPath(const QString& dataFolder)
{
    return dataFolder + QStringLiteral("/Pixaro.socket");
}

bool HandToRunningInstance(const QString& dataFolder, const QString& commandLine)
{
    QLocalSocket socket;
    socket.connectToServer(InstanceSocketPath(dataFolder));
    if (!socket.waitForConnected(WaitMilliseconds))
        return false;
    socket.write(commandLine.toUtf8() + End);
    if (!socket.waitForBytesWritten(WaitMilliseconds))
        return false;
    // The answer comes once the running program has acted on the line.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(WaitMilliseconds))
            return false;
    }
    return true;
}

InstanceListener::InstanceListener(const QString& dataFolder, QObject* parent)
    : QObject(parent), m_server(new QLocalServer(this))
{
    const QString path = InstanceSocketPath(dataFolder);
    // Our own user only: another user's program must not make ours open files.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(path);
    m_server->listen(path);
    connect(m_server, &QLocalServer::newConnection, this, &InstanceListener::take);
}

bool InstanceListener::listening() const
{
    return m_server->isListening();
}

void InstanceListener::take()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // The line may come in pieces; it is acted on once whole, and only once.
        const auto readLine = [this, socket] {
            if (!socket->canReadLine())
                return;
            const QByteArray line = socket->readLine();
            socket->disconnect(this);
            emit handedOver(QString::fromUtf8(line.chopped(1)));
            // Taken: the later start may end now.
            socket->write(QByteArray(1, End));
            socket->disconnectFromServer();
        };
        connect(socket, &QLocalSocket::readyRead, this, readLine);
        readLine();
    }
}
