#pragma once

#include <QByteArray>
#include <QTcpServer>

#include <functional>
#include <memory>
#include <vector>

class QTcpSocket;

namespace vantoro::test {

// A TCP relay on 127.0.0.1 between clients and one target port that keeps every byte it passes
// and can change the bytes on their way to the target.
class RecordingTcpProxy final : public QObject {
public:
    explicit RecordingTcpProxy(quint16 targetPort);
    ~RecordingTcpProxy() override;

    [[nodiscard]] quint16 port() const { return m_listener.serverPort(); }
    // Everything that passed, both ways, in order of arrival.
    [[nodiscard]] const QByteArray& recorded() const { return m_recorded; }
    [[nodiscard]] qint64 bytesToTarget() const { return m_bytesToTarget; }

    // Called with each chunk on its way to the target and the count of bytes sent before it.
    std::function<void(QByteArray& chunk, qint64 offset)> alterToTarget;

private:
    struct Pair;
    void accept();

    QTcpServer m_listener;
    quint16 m_targetPort;
    std::vector<std::unique_ptr<Pair>> m_pairs;
    QByteArray m_recorded;
    qint64 m_bytesToTarget = 0;
};

} // namespace vantoro::test
