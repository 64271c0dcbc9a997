#pragma once

#include "platform/audio/interview_audio_source.h"

namespace vantoro {

// Stands in where the platform has no native capture: it never starts.
class UnsupportedInterviewAudioSource final : public InterviewAudioSource {
public:
    explicit UnsupportedInterviewAudioSource(QString message = u"当前平台暂未接入本机音频采集。"_qs,
                                             InterviewAudioSourceFailureCode failureCode
                                             = InterviewAudioSourceFailureCode::unsupportedPlatform);

    // Ends as soon as it is listened to.
    [[nodiscard]] Stream<InterviewAudioPacket> packets() override;
    [[nodiscard]] InterviewAudioSourceStatus status() const override;
    [[nodiscard]] QCoro::Task<Result<void>> start() override;
    [[nodiscard]] QCoro::Task<Result<void>> stop(bool flush = true) override;

private:
    QString m_message;
    InterviewAudioSourceFailureCode m_failureCode;
};

} // namespace vantoro
