#pragma once

#include "domain/models/interview/interview_audio_packet.h"
#include "platform/pc_relay/pc_relay_pairing_info.h"
#include "utils/result.h"
#include "utils/stream.h"
#include "utils/web_socket_channel.h"

#include <QCoroTask>

#include <functional>
#include <memory>

namespace vantoro {

// A phone's connection to the desktop relay, as a live interview reads it.
class PcRelayClient {
public:
    virtual ~PcRelayClient() = default;
    PcRelayClient(const PcRelayClient&) = delete;
    PcRelayClient& operator=(const PcRelayClient&) = delete;

    // The desktop's audio as it arrives, decrypted; ends when the connection closes, and a
    // frame that cannot be read arrives as an error.
    [[nodiscard]] virtual Stream<InterviewAudioPacket> relayedAudio() = 0;
    // Closes the connection's outgoing side; completes once it is closed.
    [[nodiscard]] virtual QCoro::Task<void> close() = 0;

protected:
    PcRelayClient() = default;
};

// Makes a relay client over the socket opened to the relay at `info`: checks the pin and
// authenticates, closing the socket when either fails.
template<typename Client>
using PcRelayClientAttacher = std::function<QCoro::Task<Result<std::shared_ptr<Client>>>(
    std::unique_ptr<WebSocketChannel> channel, PcRelayPairingInfo info)>;

// How the interview's start makes its relay client.
using PcRelayClientFactory = PcRelayClientAttacher<PcRelayClient>;

} // namespace vantoro
