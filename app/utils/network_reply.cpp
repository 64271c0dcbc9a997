#include "utils/network_reply.h"

#include "utils/network_exception.h"

namespace vantoro {

std::optional<int> httpStatus(const QNetworkReply& reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Qt also reports answered 4xx and 5xx as errors; only transport errors mean no answer.
    const bool transportFailed
        = reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ContentAccessDenied;
    if (!status.isValid() || transportFailed)
        return std::nullopt;
    return status.toInt();
}

Failure connectionFailure(const QNetworkReply& reply)
{
    return makeFailure<NetworkException>(reply.errorString(), reply.url());
}

} // namespace vantoro
