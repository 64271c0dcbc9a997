/*
 * Turns the frames of a web socket channel into audio packets and errors, and lets a test hold
 * back closing. A close is counted, waits out any hold, closes the channel and then waits for the
 * message stream to be done, which also ends the audio stream. The factory shares ownership of
 * each client it makes, so a test can still reach one that its session has dropped.
 */
#include "support/scripted_relay_client.h"

#include "utils/exception.h"

#include <QWebSocket>

namespace vantoro::test {

ScriptedRelayClient::ScriptedRelayClient(std::unique_ptr<WebSocketChannel> channel)
    : m_channel(std::move(channel))
{
    m_messages = m_channel->messages().listen({
        .onData =
            [this](const WebSocketMessage& message) {
                if (const auto* bytes = std::get_if<QByteArray>(&message))
                    m_audio.add({.source = InterviewAudioPacketSource::system,
                                 .format = InterviewAudioPacketFormat::wavPcm16,
                                 .bytes = *bytes});
                else
                    m_audio.addError(makeFailure<FormatException>(u"Unreadable relay frame"_qs));
            },
        .onError = {},
        .onDone =
            [this] {
                m_closed.complete(true);
                m_audio.close();
            },
    });
}

ScriptedRelayClient::~ScriptedRelayClient()
{
    releaseClose();
}

QCoro::Task<void> ScriptedRelayClient::close()
{
    ++m_closeCalls;
    if (holdClose) {
        m_heldClose.emplace();
        const Completer<bool> held = *m_heldClose;
        co_await held.future();
    }
    m_channel->close();
    // Completed by onDone above, so close() returns only after the channel's messages have ended,
    // and several calls can wait on the same end.
    const Completer<bool> closed = m_closed;
    co_await closed.future();
}

void ScriptedRelayClient::releaseClose()
{
    if (auto held = std::exchange(m_heldClose, std::nullopt))
        held->complete(true);
}

namespace {

QCoro::Task<Result<std::shared_ptr<PcRelayClient>>> madeAtOnce(std::shared_ptr<PcRelayClient> client)
{
    co_return Ok{std::move(client)};
}

} // namespace

PcRelayClientFactory ScriptedRelayClients::factory()
{
    return [this](std::unique_ptr<WebSocketChannel> channel, const PcRelayPairingInfo&) {
        auto client = std::make_shared<ScriptedRelayClient>(std::move(channel));
        client->holdClose = holdClose;
        m_made.push_back(client);
        return madeAtOnce(client);
    };
}

} // namespace vantoro::test
