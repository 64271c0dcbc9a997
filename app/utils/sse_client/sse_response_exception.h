#pragma once

#include "utils/exception.h"

#include <optional>

namespace vantoro {

// An event-stream request answered with something other than a 200 event stream.
class SseResponseException final : public Exception {
public:
    SseResponseException(int statusCode, std::optional<QString> contentType, QString body);

    [[nodiscard]] int statusCode() const { return m_statusCode; }
    [[nodiscard]] const std::optional<QString>& contentType() const { return m_contentType; }
    [[nodiscard]] const QString& body() const { return m_body; }
    // The body stays out of the text form.
    [[nodiscard]] QString toString() const override;

private:
    int m_statusCode;
    std::optional<QString> m_contentType;
    QString m_body;
};

} // namespace vantoro
