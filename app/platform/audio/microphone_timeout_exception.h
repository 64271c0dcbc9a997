#pragma once

#include "utils/exception.h"

#include <chrono>

namespace vantoro {

// A step of the microphone's capture that did not finish in the time it was given.
class MicrophoneTimeoutException final : public Exception {
public:
    MicrophoneTimeoutException(QString message, std::chrono::milliseconds limit);

    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] std::chrono::milliseconds limit() const { return m_limit; }
    [[nodiscard]] QString toString() const override;

private:
    QString m_message;
    std::chrono::milliseconds m_limit;
};

} // namespace vantoro
