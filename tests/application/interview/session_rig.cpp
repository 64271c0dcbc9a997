/*
 * Builds a session coordinator around loopback sockets, scripted audio and a virtual clock, and
 * turns what it does into text that tests can compare. Requests go in through `start` or `begin`;
 * the callbacks append to `log` and `snapshots`, while the fake server keeps the messages it
 * receives. Two kinds of time are at work: `waitFor` spends real time on the event loop, and
 * `advanceUntil` also moves the virtual clock. The destructor opens whatever a test has held back
 * before it disposes the coordinator, since that work might otherwise never end.
 */
#include "session_rig.h"

#include "platform/audio/channel_desktop_audio_capture_client.h"
#include "platform/audio/macos_desktop_audio_source.h"
#include "platform/pc_relay/pc_relay_identity.h"
#include "platform/pc_relay/web_socket_pc_relay_client.h"
#include "support/test_certificate.h"
#include "utils/json.h"

#include <QCoreApplication>
#include <QTest>

namespace vantoro::test {

using namespace std::chrono_literals;

namespace {

// Gives an empty string for null, numbers and other non-strings, on which `get<std::string>()`
// would throw. Callers can therefore test for text by emptiness.
QString jsonTextOf(const Json& value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

} // namespace

// Each call makes a new object, even for equal options. That matters to tests of joining, which
// have to pass the same pointer twice.
SessionRequest sessionRequest(const RequestOptions& options)
{
    auto request = std::make_shared<InterviewSessionStartRequest>();
    request->settings.mode = options.mode;
    // Without the option the tier stays unset, which is how a test asks for a start that fails
    // before it begins.
    if (options.withModelTier)
        request->settings.modelTier = std::make_shared<const InterviewModelTier>(InterviewModelTier{.id = u"speed"_qs});
    request->knowledgeBaseEnabled = true;
    request->answerInstruction = options.answerInstruction;
    request->useDesktopAudio = options.useDesktopAudio;
    request->startMicrophoneCapture = options.startMicrophoneCapture;
    // If neither option is given, `pcRelay` stays unset. With desktop audio and microphone off as
    // well, the start then fails for want of a pairing address.
    if (options.relay)
        request->pcRelay = options.relay;
    else if (options.relayPort)
        request->pcRelay = PcRelayPairingInfo{
            .host = u"127.0.0.1"_qs,
            .port = *options.relayPort,
            .protocolVersion = 1,
            .purpose = PcRelayWirePurpose::interview,
            .token = u"token"_qs,
            .certificatePin = pcRelayCertificatePin(TestCertificate::instance().certificate),
        };
    return request;
}

// For example "joined ok" or "failed Exception: quota". The failure is read only when the result
// holds an error.
QString outcomeText(const StartResult& result)
{
    return name(result.outcome) + u' ' + (result.result.error() ? result.result.failure()->toString() : u"ok"_qs);
}

SessionRig::SessionRig(Desktop desktop, Relays relayClients)
    : microphone(std::make_shared<MobileMicrophoneAudioSource>(net.api.clock, recorders.factory()))
{
    // Stays null for `Desktop::none`, and the coordinator then gets no desktop source.
    std::shared_ptr<InterviewAudioSource> desktopSource;
    if (desktop == Desktop::scripted) {
        // The rig and the coordinator share this one object, so a test can hold, fail or feed the
        // source that the session is using.
        scriptedDesktop = std::make_shared<ScriptedAudioSource>();
        desktopSource = scriptedDesktop;
    } else if (desktop == Desktop::host) {
        // The macOS source runs here over the app side of the messenger pair, and the scripted
        // capture host answers on the other side.
        desktopSource = std::make_shared<MacDesktopAudioSource>(
            std::make_shared<ChannelDesktopAudioCaptureClient>(pair.appSide(), net.api.clock));
    }

    // The callbacks capture `this` and write to the rig's members, so the coordinator must be gone
    // before the log and the snapshots are.
    InterviewSessionCallbacks callbacks{
        .buildDiagnosticsPayload =
            [this](const InterviewSessionDiagnosticsSnapshot& snapshot) {
                // The snapshot is kept whole for the tests, while the payload carries just two of
                // its counters.
                snapshots.append(snapshot);
                Json payload = Json::object();
                payload["ws_send_count"] = snapshot.wsSendCount;
                payload["retiring_cleanup_count"] = snapshot.retiringCleanupCount;
                return payload;
            },
        .onRecordingChanged
        = [this](bool recording) { log << (recording ? u"recording:true"_qs : u"recording:false"_qs); },
        .onSessionStarted = [this](const QDateTime&) { log << u"started"_qs; },
        .onSessionClosing = [this] { log << u"closing"_qs; },
        .onMessage = [this](const InterviewCopilotMessage& message) { log << u"message:"_qs + message.id; },
        .onError = [this](const QString& error) { log << u"error:"_qs + error; },
        .onAudioError = [this](const QString& error) { log << u"audio error:"_qs + error; },
        .onStateChanged = [this] { log << u"state"_qs; },
        .onNotice = [this](const QString& notice) { log << u"notice:"_qs + notice; },
    };
    coordinator = std::make_unique<InterviewSessionCoordinator>(
        repository, analytics,
        InterviewSessionAudioSources{
            .microphone = microphone, .desktop = std::move(desktopSource), .relayClients = relayClients == Relays::real ? webSocketPcRelayClientFactory(net.api.clock)
                                                                   : relays.factory()},
        std::move(callbacks), net.api.clock);
}

SessionRig::~SessionRig()
{
    // A closed gate could keep `dispose()` waiting. A test may have opened it already, so
    // completing a gate twice has to be harmless.
    if (repository.sessionGate)
        repository.sessionGate->complete(true);
    if (repository.relayGate)
        repository.relayGate->complete(true);
    if (scriptedDesktop) {
        // The hold is lifted first, so that a stop asked for during disposal isn't held in its
        // turn. The calls after it let go of what is already waiting.
        scriptedDesktop->holdStop = false;
        scriptedDesktop->releaseStart();
        scriptedDesktop->releaseStop();
    }
    const Pending<bool> disposed(finished(coordinator->dispose()));
    static_cast<void>(advanceUntil([&] { return disposed.done(); }, 500ms, 60s));
    // Late sockets are closed in the background; let them end before their servers go.
    static_cast<void>(advanceUntil([&] { return coordinator->retiringCleanupCount() == 0; }, 500ms, 10s));
    // Destroyed by hand while the servers, the repository and the log that it works with still
    // exist.
    coordinator.reset();
}

StartResult SessionRig::start(const SessionRequest& request)
{
    const Pending<StartResult> started = begin(request);
    static_cast<void>(waitFor([&] { return started.done(); }));
    return started.value();
}

Pending<StartResult> SessionRig::begin(const SessionRequest& request)
{
    return Pending<StartResult>(coordinator->startSessionOperation(request));
}

void SessionRig::close(bool flush)
{
    const Pending<bool> closed(finished(coordinator->close(flush)));
    static_cast<void>(advanceUntil([&] { return closed.done(); }, 100ms, 10s));
}

bool SessionRig::advanceUntil(const std::function<bool()>& done, std::chrono::milliseconds step,
                              std::chrono::milliseconds limit)
{
    // The limit is inclusive: steps of 100 ms up to 5 s allow 51 rounds, so the clock can move 5.1
    // s. Events are handled before each step, so that what has already arrived on a socket takes
    // effect before time passes.
    for (auto spent = 0ms; !done() && spent <= limit; spent += step) {
        QCoreApplication::processEvents();
        if (done())
            break;
        clock().advance(step);
        QCoreApplication::processEvents();
    }
    // Real sockets may still owe an answer.
    return done() || waitFor(done);
}

bool SessionRig::waitFor(const std::function<bool()>& condition)
{
    // Waits up to 5 s of real time while events are processed, and returns as soon as the
    // condition holds.
    return QTest::qWaitFor(condition, 5000);
}

QStringList SessionRig::settingsReceived() const
{
    QStringList settings;
    for (const QString& text : net.sockets.receivedTexts()) {
        const Json frame = Json::parse(text.toStdString());
        // Diagnostics travel over the same socket as the settings and are counted by
        // `diagnosticsReceived`.
        if (frame.contains("diagnostics"))
            continue;
        // The order of the tests decides the label: a non-empty tier, then a boolean knowledge
        // base, and what is left is the instruction. An empty prompt thus comes out as
        // "answer_instruction=" and isn't lost.
        if (!jsonTextOf(frame["model_tier"]).isEmpty())
            settings << u"model_tier="_qs + jsonTextOf(frame["model_tier"]);
        else if (frame["knowledge_base"].is_boolean())
            settings << u"knowledge_base="_qs + (frame["knowledge_base"].get<bool>() ? u"true"_qs : u"false"_qs);
        else
            settings << u"answer_instruction="_qs + jsonTextOf(frame["answer_instruction"]);
    }
    return settings;
}

int SessionRig::diagnosticsReceived() const
{
    int count = 0;
    for (const QString& text : net.sockets.receivedTexts())
        count += Json::parse(text.toStdString()).contains("diagnostics") ? 1 : 0;
    return count;
}

QStringList SessionRig::logged(const QString& prefix) const
{
    QStringList entries;
    for (const QString& entry : log) {
        // Matches the beginning only, so "error:" leaves out "audio error:" entries. The order of
        // the log is kept.
        if (entry.startsWith(prefix))
            entries << entry;
    }
    return entries;
}

} // namespace vantoro::test
