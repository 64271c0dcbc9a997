#pragma once

#include "platform/pc_relay/pc_relay_client.h"
#include "platform/pc_relay/pc_relay_codec.h"
#include "platform/pc_relay/pc_relay_event.h"
#include "platform/pc_relay/pc_relay_pairing_info.h"
#include "utils/clock.h"
#include "utils/completer.h"
#include "utils/result.h"
#include "utils/stream_broadcast.h"
#include "utils/web_socket_channel.h"

#include <QCoroTask>

#include <chrono>
#include <memory>

namespace vantoro {

// The phone's end of the relay over a pinned TLS socket: it proves the pairing token in a
// hello, then reads the desktop's frames and, for a written test, asks for screenshots. Held by
// a shared pointer, so a listener that lets go of it while a frame is delivered cannot free it
// under the delivery.
class WebSocketPcRelayClient final : public PcRelayClient,
                                     public std::enable_shared_from_this<WebSocketPcRelayClient> {
public:
    // How long a socket opened from a pairing address may take to open.
    static constexpr std::chrono::seconds kOpenLimit{5};

    WebSocketPcRelayClient(std::unique_ptr<WebSocketChannel> channel, PcRelayPairingInfo info, Clock& clock,
                           PcRelayCodec codec = PcRelayCodec());
    ~WebSocketPcRelayClient() override;

    // Reads the address strictly for `purpose`, opens a pinned socket within `kOpenLimit` and
    // authenticates; the client is closed again when any step fails.
    [[nodiscard]] static QCoro::Task<Result<std::shared_ptr<WebSocketPcRelayClient>>>
    connectPairingAddress(QString address, PcRelayWirePurpose purpose, Clock& clock,
                          PcRelayHostRules rules = PcRelayHostRules::fromEnvironment());
    // Pins and authenticates a socket opened for `info`, closing it when that fails.
    [[nodiscard]] static QCoro::Task<Result<std::shared_ptr<WebSocketPcRelayClient>>>
    attach(std::unique_ptr<WebSocketChannel> channel, PcRelayPairingInfo info, Clock& clock);

    // Checks the pin, sends the hello and waits at most 5 s for the desktop's ready or error.
    [[nodiscard]] QCoro::Task<Result<void>> authenticate();
    [[nodiscard]] bool isAuthenticated() const { return m_authenticated; }

    // Frames as they arrive while someone listens; a frame that cannot be read is an error
    // and the stream goes on; it ends when the connection does.
    [[nodiscard]] Stream<PcRelayEvent> events() const { return m_events.stream(); }
    // A state `Error` before a written-test pairing, an argument `Error` for an empty id.
    [[nodiscard]] Result<QString> requestScreenshotV2(const QString& requestId);

    [[nodiscard]] Stream<InterviewAudioPacket> relayedAudio() override { return m_audio.stream(); }
    [[nodiscard]] QCoro::Task<void> close() override;

private:
    // Reads the channel from the first listener on: frames that came before wait in it.
    void readChannel();
    void onMessage(const WebSocketMessage& message);

    std::unique_ptr<WebSocketChannel> m_channel;
    PcRelayPairingInfo m_info;
    Clock* m_clock;
    PcRelayCodec m_codec;
    StreamBroadcast<PcRelayEvent> m_events{[this] { readChannel(); }};
    StreamBroadcast<InterviewAudioPacket> m_audio{[this] { readChannel(); }};
    StreamSubscription m_messages;
    Completer<bool> m_ended;
    bool m_authenticated = false;
};

// The coordinator's factory of relay clients.
[[nodiscard]] PcRelayClientFactory webSocketPcRelayClientFactory(Clock& clock);

} // namespace vantoro
