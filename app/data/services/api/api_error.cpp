/*
 * Gives the API failures their text. That of `ApiError` includes the whole reply body, so
 * `userMessageForFailure` reads `response()` instead of showing it.
 */
#include "data/services/api/api_error.h"

namespace vantoro {

ApiError::ApiError(int httpStatusCode, qint64 businessCode, QString response)
    : m_httpStatusCode(httpStatusCode)
    , m_businessCode(businessCode)
    , m_response(std::move(response))
{
}

QString ApiError::toString() const
{
    return u"API Error httpStatusCode: "_qs + QString::number(m_httpStatusCode) + u", businessCode: "_qs
        + QString::number(m_businessCode) + u"\nResponse: "_qs + m_response;
}

QString ApiRequestCancelledException::toString() const
{
    return u"API request cancelled"_qs;
}

const Failure& ApiRequestCancelledException::instance()
{
    // Created by the first call and kept, so callers may hold on to the reference.
    static const Failure cancelled = std::make_shared<const ApiRequestCancelledException>();
    return cancelled;
}

} // namespace vantoro
