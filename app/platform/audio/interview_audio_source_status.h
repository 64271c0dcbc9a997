#pragma once

#include "utils/enum_text.h"

#include <QObject>
#include <QString>

#include <optional>

namespace vantoro {

inline namespace interview_audio_source_failure_enums {
Q_NAMESPACE

enum class InterviewAudioSourceFailureCode {
    unsupportedPlatform,
    captureFailed,
};
Q_ENUM_NS(InterviewAudioSourceFailureCode)
} // namespace interview_audio_source_failure_enums

// What a capture source reports about itself, read synchronously.
struct InterviewAudioSourceStatus {
    bool supported = false;
    bool active = false;
    // Set when the last attempt failed.
    std::optional<InterviewAudioSourceFailureCode> failureCode{};
    // User-facing reason; empty when there is none.
    QString message{};

    // A supported source that is not capturing and has nothing to report.
    [[nodiscard]] static InterviewAudioSourceStatus idle();
    [[nodiscard]] static InterviewAudioSourceStatus capturing();
    [[nodiscard]] static InterviewAudioSourceStatus failed(QString message);

    [[nodiscard]] QString toString() const;

    friend bool operator==(const InterviewAudioSourceStatus&, const InterviewAudioSourceStatus&) = default;
};

} // namespace vantoro
