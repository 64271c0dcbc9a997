#pragma once

#include "platform/audio/interview_audio_source_status.h"
#include "utils/exception.h"

namespace vantoro {

// Why a capture source could not start; the session shows `message` as it is.
class InterviewAudioSourceException final : public Exception {
public:
    InterviewAudioSourceException(InterviewAudioSourceFailureCode code, QString message);

    [[nodiscard]] InterviewAudioSourceFailureCode code() const { return m_code; }
    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] QString toString() const override;

private:
    InterviewAudioSourceFailureCode m_code;
    QString m_message;
};

} // namespace vantoro
