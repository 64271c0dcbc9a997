#include "platform/pc_relay/web_socket_pc_relay_client.h"

#include "platform/pc_relay/pc_relay_client_exception.h"
#include "platform/pc_relay/pinned_pc_relay_socket.h"
#include "utils/deadline.h"
#include "utils/general_exception.h"

namespace vantoro {

namespace {

using namespace std::chrono_literals;

constexpr auto kAnswerLimit = 5s;
constexpr auto kCloseLimit = 2s;

Failure clientFailure(const QString& code, const QString& message)
{
    return makeFailure<PcRelayClientException>(code, message);
}

InterviewAudioPacket packetOf(const PcRelayAudioEvent& audio)
{
    // The desktop relays its capture's raw PCM, not WAV files.
    return {
        .source = audio.type == PcRelayAudioType::microphone ? InterviewAudioPacketSource::microphone
                                                             : InterviewAudioPacketSource::system,
        .format = InterviewAudioPacketFormat::pcmS16le16kMono,
        .bytes = audio.bytes,
    };
}

} // namespace

WebSocketPcRelayClient::WebSocketPcRelayClient(std::unique_ptr<WebSocketChannel> channel, PcRelayPairingInfo info,
                                               Clock& clock, PcRelayCodec codec)
    : m_channel(std::move(channel))
    , m_info(std::move(info))
    , m_clock(&clock)
    , m_codec(std::move(codec))
{
}

void WebSocketPcRelayClient::readChannel()
{
    if (m_messages.active() || m_ended.isCompleted())
        return;
    m_messages = m_channel->messages().listen({
        .onData =
            [this](const WebSocketMessage& message) {
                const auto alive = weak_from_this().lock();
                onMessage(message);
            },
        .onError =
            [this](const Failure& failure) {
                const auto alive = weak_from_this().lock();
                m_events.addError(failure);
                m_audio.addError(failure);
            },
        .onDone =
            [this] {
                const auto alive = weak_from_this().lock();
                m_events.close();
                m_audio.close();
                m_ended.complete(true);
            },
    });
}

WebSocketPcRelayClient::~WebSocketPcRelayClient()
{
    m_messages.cancel();
    m_events.close();
    m_audio.close();
    m_ended.complete(true);
}

QCoro::Task<Result<std::shared_ptr<WebSocketPcRelayClient>>>
WebSocketPcRelayClient::connectPairingAddress(QString address, PcRelayWirePurpose purpose, Clock& clock,
                                              PcRelayHostRules rules)
{
    Result<PcRelayPairingInfo> info = PcRelayPairingInfo::parseSecure(address, purpose, rules);
    if (info.error())
        co_return *info.error();
    Result<std::unique_ptr<WebSocketChannel>> channel = co_await openPinnedPcRelayChannel(info.value(), clock, kOpenLimit);
    if (channel.error())
        co_return *channel.error();
    co_return co_await attach(std::move(channel).takeValue(), info.value(), clock);
}

QCoro::Task<Result<std::shared_ptr<WebSocketPcRelayClient>>>
WebSocketPcRelayClient::attach(std::unique_ptr<WebSocketChannel> channel, PcRelayPairingInfo info, Clock& clock)
{
    auto client = std::make_shared<WebSocketPcRelayClient>(std::move(channel), std::move(info), clock);
    const Result<void> authenticated = co_await client->authenticate();
    if (authenticated.error()) {
        co_await client->close();
        co_return *authenticated.error();
    }
    co_return Ok{std::move(client)};
}

QCoro::Task<Result<void>> WebSocketPcRelayClient::authenticate()
{
    if (!presentsPinnedCertificate(m_channel->socket(), m_info.certificatePin))
        co_return Error{clientFailure(u"certificate_mismatch"_qs,
                                      u"The desktop's certificate does not match the pairing address"_qs)};
    const Result<QString> hello = m_codec.encodeHello(m_info);
    if (hello.error())
        co_return *hello.error();

    Completer<Result<PcRelayEvent>> answer;
    const StreamSubscription watching = events().listen({
        .onData =
            [answer](const PcRelayEvent& event) mutable {
                if (std::holds_alternative<PcRelayReadyEvent>(event) || std::holds_alternative<PcRelayErrorEvent>(event))
                    answer.complete(Ok{event});
            },
        .onError = [answer](const Failure& failure) mutable { answer.complete(Error{failure}); },
        .onDone =
            [answer]() mutable {
                answer.complete(Error{makeFailure<GeneralException>(u"The PC relay closed during pairing"_qs)});
            },
    });
    m_channel->sendText(hello.value());
    Result<PcRelayEvent> timedOut
        = Error{clientFailure(u"authentication_timeout"_qs, u"Pairing authentication timed out"_qs)};
    const Result<PcRelayEvent> outcome = co_await awaitWithDeadline(answer, *m_clock, kAnswerLimit, std::move(timedOut));
    if (outcome.error())
        co_return *outcome.error();
    if (const auto* refused = std::get_if<PcRelayErrorEvent>(&outcome.value()))
        co_return Error{clientFailure(refused->code, refused->message)};
    const auto& ready = std::get<PcRelayReadyEvent>(outcome.value());
    if (ready.protocolVersion != m_info.protocolVersion || ready.purpose != m_info.purpose)
        co_return Error{clientFailure(u"protocol_mismatch"_qs, u"Desktop returned an incompatible PC relay protocol"_qs)};
    m_authenticated = true;
    co_return Ok{};
}

Result<QString> WebSocketPcRelayClient::requestScreenshotV2(const QString& requestId)
{
    if (!m_authenticated || m_info.purpose != PcRelayWirePurpose::writtenTest)
        return Error{makeFailure<GeneralException>(u"Secure PC relay pairing is not authenticated"_qs)};
    if (requestId.trimmed().isEmpty())
        return Error{makeFailure<GeneralException>(u"Invalid argument (requestId): must not be empty"_qs)};
    m_channel->sendText(m_codec.encodeScreenshotRequest(requestId));
    return Ok{requestId};
}

QCoro::Task<void> WebSocketPcRelayClient::close()
{
    const Completer<bool> ended = m_ended;
    readChannel();
    if (ended.isCompleted())
        co_return;
    m_channel->close();
    // A desktop that never answers the close is dropped.
    if (!co_await awaitWithDeadline(ended, *m_clock, kCloseLimit, false))
        m_channel->abort(u"The PC relay did not answer the close"_qs);
}

void WebSocketPcRelayClient::onMessage(const WebSocketMessage& message)
{
    const auto* text = std::get_if<QString>(&message);
    if (!text)
        return;
    const Result<std::optional<PcRelayEvent>> event = m_codec.parseEvent(*text);
    if (event.error()) {
        m_events.addError(event.failure());
        m_audio.addError(event.failure());
        return;
    }
    if (!event.value())
        return;
    m_events.add(*event.value());
    if (const auto* audio = std::get_if<PcRelayAudioEvent>(&*event.value()))
        m_audio.add(packetOf(*audio));
}

namespace {

QCoro::Task<Result<std::shared_ptr<PcRelayClient>>> attachRelayClient(std::unique_ptr<WebSocketChannel> channel,
                                                                      PcRelayPairingInfo info, Clock* clock)
{
    Result<std::shared_ptr<WebSocketPcRelayClient>> client
        = co_await WebSocketPcRelayClient::attach(std::move(channel), std::move(info), *clock);
    if (client.error())
        co_return *client.error();
    co_return Ok{std::shared_ptr<PcRelayClient>(client.value())};
}

} // namespace

PcRelayClientFactory webSocketPcRelayClientFactory(Clock& clock)
{
    return [clock = &clock](std::unique_ptr<WebSocketChannel> channel, PcRelayPairingInfo info) {
        return attachRelayClient(std::move(channel), std::move(info), clock);
    };
}

} // namespace vantoro
