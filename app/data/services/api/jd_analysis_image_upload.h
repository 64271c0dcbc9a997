#pragma once

#include "data/services/api/api_request_cancellation.h"
#include "utils/exception.h"

namespace vantoro {

// Cancels one screenshot's upload wherever it is, the request for the target or the storage
// request: the uploads' one cancellation under the screenshot's name. Made when the
// screenshot is attached; the upload only borrows it.
class JdAnalysisUploadCancellation final : public ApiRequestCancellation { };

// A screenshot that is neither PNG nor JPEG; nothing was sent.
class JdAnalysisUnsupportedImageTypeException final : public Exception {
public:
    explicit JdAnalysisUnsupportedImageTypeException(QString contentType);

    [[nodiscard]] const QString& contentType() const { return m_contentType; }
    [[nodiscard]] QString toString() const override;

private:
    QString m_contentType;
};

// An upload ended by its cancellation; its text is never shown.
class JdAnalysisUploadCancelledException final : public Exception {
public:
    [[nodiscard]] QString toString() const override;
    [[nodiscard]] static const Failure& instance();
};

// The storage answered outside 200 to 299.
class JdAnalysisUploadHttpException final : public Exception {
public:
    explicit JdAnalysisUploadHttpException(int statusCode);

    [[nodiscard]] int statusCode() const { return m_statusCode; }
    // "JD image upload failed: " and the status.
    [[nodiscard]] QString message() const;
    [[nodiscard]] QString toString() const override;

private:
    int m_statusCode;
};

} // namespace vantoro
