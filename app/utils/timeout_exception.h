#pragma once

#include "utils/exception.h"

#include <chrono>
#include <optional>

namespace vantoro {

// A wait that ended before its outcome: "TimeoutException after 0:00:20.000000: " + message
// when a limit ran out, "TimeoutException: " + message when it was interrupted.
class TimeoutException final : public Exception {
public:
    explicit TimeoutException(QString message, std::optional<std::chrono::microseconds> limit = std::nullopt);

    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] std::optional<std::chrono::microseconds> limit() const { return m_limit; }
    [[nodiscard]] QString toString() const override;

private:
    QString m_message;
    std::optional<std::chrono::microseconds> m_limit;
};

} // namespace vantoro
