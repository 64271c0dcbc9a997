#pragma once

#include "utils/result.h"

#include <QByteArray>
#include <QObject>

class QNetworkReply;

namespace vantoro {

// Gathers a reply's body as it arrives and aborts the reply as soon as its announced length
// or the bytes so far pass `kMaxInputBytes`: an oversized body is never held whole. Make it
// before the reply's first data arrives; it stops listening when it goes.
class BoundedReplyBody {
public:
    explicit BoundedReplyBody(QNetworkReply& reply);
    BoundedReplyBody(const BoundedReplyBody&) = delete;
    BoundedReplyBody& operator=(const BoundedReplyBody&) = delete;

    // After the reply finished: the whole body, or a format `Error` naming `subject` when it
    // was too large.
    [[nodiscard]] Result<QByteArray> take(QStringView subject);

private:
    // Appends what has arrived; false when the body is now too large.
    [[nodiscard]] bool readAvailable();
    void refuse();

    QNetworkReply& m_reply;
    QByteArray m_body;
    bool m_oversized = false;
    // Ends the connections when this object goes.
    QObject m_listener;
};

} // namespace vantoro
