#pragma once

#include "platform/audio/interview_audio_source.h"
#include "platform/pc_relay/pc_relay_client.h"

#include <memory>

namespace vantoro {

// The desktop's audio relayed to a phone. The desktop captures; this end only listens, so
// starting and stopping do nothing: closing the client ends the audio.
class PcRelayAudioSource final : public InterviewAudioSource {
public:
    explicit PcRelayAudioSource(std::shared_ptr<PcRelayClient> client);

    [[nodiscard]] Stream<InterviewAudioPacket> packets() override;
    [[nodiscard]] InterviewAudioSourceStatus status() const override;
    [[nodiscard]] QCoro::Task<Result<void>> start() override;
    [[nodiscard]] QCoro::Task<Result<void>> stop(bool flush = true) override;

private:
    std::shared_ptr<PcRelayClient> m_client;
};

} // namespace vantoro
