/*
 * Remembers the cancel and the open reply, so a cancel works whether it comes before or after
 * `attach`.
 */
#include "data/services/api/api_request_cancellation.h"

#include <QNetworkReply>

namespace vantoro {

void ApiRequestCancellation::cancel()
{
    if (m_cancelled)
        return;
    // Set before the abort, so that code run by the reply finishing already sees the cancel.
    m_cancelled = true;
    if (QNetworkReply* reply = m_attached.get(); reply != nullptr)
        reply->abort();
}

void ApiRequestCancellation::attach(QNetworkReply* reply)
{
    if (m_cancelled) {
        reply->abort();
        return;
    }
    m_attached = reply;
}

void ApiRequestCancellation::detach(QNetworkReply* reply)
{
    if (m_attached == reply)
        m_attached.clear();
}

} // namespace vantoro
