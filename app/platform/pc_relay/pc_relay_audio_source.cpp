/*
 * Hands out the audio stream of a shared relay client and answers the other calls without touching
 * that client, so the status stays idle even while packets arrive.
 */
#include "platform/pc_relay/pc_relay_audio_source.h"

namespace vantoro {

PcRelayAudioSource::PcRelayAudioSource(std::shared_ptr<PcRelayClient> client)
    : m_client(std::move(client))
{
}

Stream<InterviewAudioPacket> PcRelayAudioSource::packets()
{
    return m_client->relayedAudio();
}

InterviewAudioSourceStatus PcRelayAudioSource::status() const
{
    return InterviewAudioSourceStatus::idle();
}

QCoro::Task<Result<void>> PcRelayAudioSource::start()
{
    co_return Ok{};
}

QCoro::Task<Result<void>> PcRelayAudioSource::stop(bool /*flush*/)
{
    co_return Ok{};
}

} // namespace vantoro
