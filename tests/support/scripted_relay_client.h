#pragma once

#include "platform/pc_relay/pc_relay_client.h"
#include "utils/completer.h"
#include "utils/stream_broadcast.h"

#include <memory>
#include <optional>
#include <vector>

namespace vantoro::test {

// Stands in for the relay client of a phone: each binary frame from the desktop is one WAV
// packet of the desktop's system sound, a text frame is a frame it cannot read.
class ScriptedRelayClient final : public PcRelayClient {
public:
    explicit ScriptedRelayClient(std::unique_ptr<WebSocketChannel> channel);
    ~ScriptedRelayClient() override;

    // Keeps `close` from completing until `releaseClose`.
    bool holdClose = false;

    [[nodiscard]] Stream<InterviewAudioPacket> relayedAudio() override { return m_audio.stream(); }
    [[nodiscard]] QCoro::Task<void> close() override;
    void releaseClose();

    [[nodiscard]] int closeCalls() const { return m_closeCalls; }

private:
    std::unique_ptr<WebSocketChannel> m_channel;
    StreamBroadcast<InterviewAudioPacket> m_audio;
    StreamSubscription m_messages;
    Completer<bool> m_closed;
    std::optional<Completer<bool>> m_heldClose;
    int m_closeCalls = 0;
};

// The factory a session is given, keeping every client it made.
class ScriptedRelayClients {
public:
    [[nodiscard]] PcRelayClientFactory factory();
    // For the clients made from now on.
    bool holdClose = false;

    [[nodiscard]] int count() const { return static_cast<int>(m_made.size()); }
    [[nodiscard]] ScriptedRelayClient& last() { return *m_made.back(); }

private:
    std::vector<std::shared_ptr<ScriptedRelayClient>> m_made;
};

} // namespace vantoro::test
