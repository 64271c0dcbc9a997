/*
 * Reduces a failure to a short category by testing its dynamic type; the first match wins, so the
 * order of the tests decides when a failure fits more than one.
 */
#include "application/resume_import/resume_import_failure_category.h"

#include "data/services/api/api_error.h"
#include "data/services/api/signed_upload.h"
#include "utils/local_file_reader.h"
#include "utils/network_exception.h"
#include "utils/sse_client/sse_response_exception.h"
#include "utils/timeout_exception.h"

namespace vantoro {

QString resumeImportSafeFailureCategory(const Failure& failure)
{
    const Exception* kind = failure.get();
    if (const auto* sse = dynamic_cast<const SseResponseException*>(kind))
        return u"sse_http_"_qs + QString::number(sse->statusCode());
    if (dynamic_cast<const ApiRequestCancelledException*>(kind))
        return u"cancelled"_qs;
    // Both codes are kept: HTTP status 404 with business code 7 gives `api_http_404_business_7`.
    if (const auto* api = dynamic_cast<const ApiError*>(kind))
        return u"api_http_"_qs + QString::number(api->httpStatusCode()) + u"_business_"_qs
            + QString::number(api->businessCode());
    if (dynamic_cast<const TimeoutException*>(kind))
        return u"timeout"_qs;
    if (dynamic_cast<const FileReadException*>(kind))
        return u"file_io"_qs;
    // A signed upload failure counts as network trouble only when its code is `transport_failed`;
    // with another code it falls through to the tests below and, if none fits, to `unexpected`.
    const auto* upload = dynamic_cast<const SignedUploadException*>(kind);
    if (dynamic_cast<const NetworkException*>(kind) || (upload && upload->code() == u"transport_failed"))
        return u"network"_qs;
    if (dynamic_cast<const FormatException*>(kind))
        return u"malformed_data"_qs;
    return u"unexpected"_qs;
}

} // namespace vantoro
