/*
 * Bundles a screenshot failure kind with whatever optional code, message and underlying cause came
 * with it. The constructor sets all four parts, const accessors expose them, and toString() joins
 * them into one line.
 */
#pragma once

#include "ui/written_test/written_test_pairing_status.h"
#include "utils/exception.h"

#include <optional>

namespace vantoro {

// A screenshot the desktop did not deliver.
class WrittenTestScreenshotRequestException final : public Exception {
public:
    // Only the failure is required. A code or message left at std::nullopt is absent, which
    // differs from an empty string, and a null cause means that none was given.
    explicit WrittenTestScreenshotRequestException(WrittenTestScreenshotRequestFailure failure,
                                                   std::optional<QString> code = std::nullopt,
                                                   std::optional<QString> message = std::nullopt,
                                                   Failure cause = nullptr);

    [[nodiscard]] WrittenTestScreenshotRequestFailure failure() const { return m_failure; }
    [[nodiscard]] const std::optional<QString>& code() const { return m_code; }
    [[nodiscard]] const std::optional<QString>& message() const { return m_message; }
    [[nodiscard]] const Failure& cause() const { return m_cause; }
    // "WrittenTestScreenshotRequestException(" failure [", code=" code] [", message=" message]
    // [", " cause] ")".
    [[nodiscard]] QString toString() const override;

private:
    WrittenTestScreenshotRequestFailure m_failure;
    std::optional<QString> m_code;
    std::optional<QString> m_message;
    Failure m_cause;
};

} // namespace vantoro
