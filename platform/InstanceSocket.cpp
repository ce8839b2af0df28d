#include "platform/InstanceSocket.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int WaitMilliseconds = 5000;
// One command line a connection, ended by a line feed, in UTF-8.
constexpr char End = '\n';

bool ownUserAtOtherEnd(const QLocalSocket& socket)
{
    ucred peer{};
    socklen_t size = sizeof(peer);
    return ::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::getuid();
}

} // namespace

QString InstanceSocketName(const QString& dataFolder)
{
    const QByteArray key = QCryptographicHash::hash(QFile::encodeName(dataFolder), QCryptographicHash::Sha1);
    return QStringLiteral("Pixaro-") + QString::fromLatin1(key.toHex().left(32));
}

bool HandToRunningInstance(const QString& dataFolder, const QString& commandLine)
{
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(InstanceSocketName(dataFolder));
    if (!socket.waitForConnected(WaitMilliseconds) || !ownUserAtOtherEnd(socket))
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
    m_server->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    m_server->listen(InstanceSocketName(dataFolder));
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
        // Another user's program must not make ours open files.
        if (!ownUserAtOtherEnd(*socket)) {
            socket->abort();
            continue;
        }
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
