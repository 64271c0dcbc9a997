/*
 * Carries the status, content type and body of a rejected reply as a failure; its text form says
 * `missing` where there is no content type.
 */
#include "utils/sse_client/sse_response_exception.h"

namespace vantoro {

SseResponseException::SseResponseException(int statusCode, std::optional<QString> contentType, QString body)
    : m_statusCode(statusCode)
    , m_contentType(std::move(contentType))
    , m_body(std::move(body))
{
}

QString SseResponseException::toString() const
{
    return u"SseResponseException(statusCode: "_qs + QString::number(m_statusCode) + u", contentType: "_qs
        + m_contentType.value_or(u"missing"_qs) + u')';
}

} // namespace vantoro
