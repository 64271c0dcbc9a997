#pragma once

#include <QPointer>

class QNetworkReply;

namespace vantoro {

// Lets a caller cancel one request. Cancelling aborts the request's open connection; a
// request that has not opened yet never opens.
class ApiRequestCancellation {
public:
    [[nodiscard]] bool isCancelled() const { return m_cancelled; }
    // A second call does nothing.
    void cancel();

    // For the client: the connection to abort; aborted at once when the cancel came first.
    void attach(QNetworkReply* reply);
    void detach(QNetworkReply* reply);

private:
    bool m_cancelled = false;
    QPointer<QNetworkReply> m_attached;
};

} // namespace vantoro
