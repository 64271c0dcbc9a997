#include "single_instance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace vantoro::host {

namespace {

constexpr QByteArrayView kShowRequest = "show\n";
constexpr int kWaitMs = 1000;

} // namespace

SingleInstance::SingleInstance(QString socketPath, QObject* parent)
    : QObject(parent)
    , m_socketPath(std::move(socketPath))
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = m_server.nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] { readRequest(*peer); });
        }
    });
}

QString SingleInstance::defaultSocketPath()
{
    // XDG_RUNTIME_DIR, or a private directory Qt makes for the user where the desktop has none.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)).filePath(u"vantoro.socket"_qs);
}

SingleInstance::Claim SingleInstance::claim()
{
    QLocalSocket running;
    running.connectToServer(m_socketPath);
    if (running.waitForConnected(kWaitMs)) {
        running.write(kShowRequest.data(), kShowRequest.size());
        running.waitForBytesWritten(kWaitMs);
        running.disconnectFromServer();
        return Claim::another;
    }
    // Nobody answers: whatever socket is there was left by a program that is gone.
    QLocalServer::removeServer(m_socketPath);
    m_server.listen(m_socketPath);
    return Claim::first;
}

void SingleInstance::readRequest(QLocalSocket& peer)
{
    if (peer.bytesAvailable() < kShowRequest.size())
        return;
    // Only the one request is understood; anything else closes the connection.
    if (peer.read(kShowRequest.size()) == kShowRequest)
        Q_EMIT reopenRequested();
    peer.disconnectFromServer();
}

} // namespace vantoro::host
