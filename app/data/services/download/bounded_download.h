#pragma once

#include "utils/http_client_factory.h"
#include "utils/network_reply.h"

#include <QByteArray>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

namespace vantoro {

// Fetches the body of one address, following redirects only within the address's own origin
// (another origin could be anything the first one names, this machine's ports included),
// giving up on a server that stops sending, and refusing a body over `maxBytes` as soon as it
// shows. `done` gets the body of a 200 answer, or none; it is not told once the download is
// destroyed, which aborts it.
class BoundedDownload final : public QObject {
    Q_OBJECT

public:
    using Done = std::function<void(std::optional<QByteArray>)>;

    BoundedDownload(const HttpClientFactory& clients, const QUrl& url, qint64 maxBytes,
                    std::chrono::milliseconds transferTimeout, Done done);

private:
    void refuse();
    void finish();

    qint64 m_maxBytes;
    Done m_done;
    HttpClientPtr m_client;
    ReplyPtr m_reply;
    QByteArray m_body;
    bool m_oversized = false;
};

} // namespace vantoro
