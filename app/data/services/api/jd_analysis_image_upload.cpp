/*
 * Defines the failures a screenshot upload can end with: a refused type, a cancellation, or an
 * HTTP status from storage.
 */
#include "data/services/api/jd_analysis_image_upload.h"

namespace vantoro {

JdAnalysisUnsupportedImageTypeException::JdAnalysisUnsupportedImageTypeException(QString contentType)
    : m_contentType(std::move(contentType))
{
}

QString JdAnalysisUnsupportedImageTypeException::toString() const
{
    return u"Unsupported JD image content type: "_qs + m_contentType;
}

QString JdAnalysisUploadCancelledException::toString() const
{
    return u"JdAnalysisUploadCancelledException"_qs;
}

const Failure& JdAnalysisUploadCancelledException::instance()
{
    // Built on the first call, which C++ makes thread-safe, then shared by later cancellations.
    static const Failure cancelled = makeFailure<JdAnalysisUploadCancelledException>();
    return cancelled;
}

JdAnalysisUploadHttpException::JdAnalysisUploadHttpException(int statusCode)
    : m_statusCode(statusCode)
{
}

// For 403 this gives "JD image upload failed: 403", and `toString` puts "HttpException: " in
// front.
QString JdAnalysisUploadHttpException::message() const
{
    return u"JD image upload failed: "_qs + QString::number(m_statusCode);
}

QString JdAnalysisUploadHttpException::toString() const
{
    return u"HttpException: "_qs + message();
}

} // namespace vantoro
