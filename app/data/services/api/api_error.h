#pragma once

#include "utils/exception.h"

namespace vantoro {

// A service call that the service answered with a failure: an HTTP status other than 200,
// or a business code other than 0.
class ApiError final : public Exception {
public:
    ApiError(int httpStatusCode, qint64 businessCode, QString response);

    [[nodiscard]] int httpStatusCode() const { return m_httpStatusCode; }
    // The envelope's "code"; 0 when the failure is an HTTP status.
    [[nodiscard]] qint64 businessCode() const { return m_businessCode; }
    [[nodiscard]] const QString& response() const { return m_response; }
    [[nodiscard]] QString toString() const override;

private:
    int m_httpStatusCode;
    qint64 m_businessCode;
    QString m_response;
};

// A request cancelled before it opened.
class ApiRequestCancelledException final : public Exception {
public:
    [[nodiscard]] QString toString() const override;

    // One instance serves every call.
    [[nodiscard]] static const Failure& instance();
};

} // namespace vantoro
