#pragma once

#include <QString>
#include <QTcpServer>
#include <QUrl>

namespace vantoro::bench {

// Storage on loopback: reads each request's head and its announced body, then answers 200.
class LoopbackStorageSink {
public:
    LoopbackStorageSink();

    [[nodiscard]] QUrl origin() const;
    // A signed address of an object on it.
    [[nodiscard]] QUrl objectUrl(const QString& path) const;

private:
    QTcpServer m_server;
};

} // namespace vantoro::bench
