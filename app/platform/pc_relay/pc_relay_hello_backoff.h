#pragma once

#include <QHash>
#include <QHostAddress>

namespace vantoro {

// How long a peer whose hello failed waits before it may connect again: 1 s after the first
// failure, twice as long after each further one up to 30 s. A peer whose last failure is five
// minutes old starts over, and one that pairs is forgiven.
class PcRelayHelloBackoff {
public:
    void failed(const QHostAddress& peer, qint64 nowMs);
    void paired(const QHostAddress& peer);
    [[nodiscard]] bool blocks(const QHostAddress& peer, qint64 nowMs) const;

private:
    struct Record {
        int failures = 0;
        qint64 lastFailureMs = 0;
        qint64 blockedUntilMs = 0;
    };

    QHash<QHostAddress, Record> m_records;
};

} // namespace vantoro
