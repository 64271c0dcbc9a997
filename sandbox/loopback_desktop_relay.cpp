/*
 * Joins a desktop relay service to a scripted audio source and, through an in-process channel
 * pair, to a scripted screenshot host.
 */
#include "loopback_desktop_relay.h"

#include "platform/screenshot/channel_desktop_screenshot_client.h"
#include "support/run_task.h"
#include "support/scripted_audio_source.h"

namespace vantoro::sandbox {

LoopbackDesktopRelay::LoopbackDesktopRelay(Clock& clock)
    : m_store(m_folder.filePath(u"relay"_qs))
    , m_shots(m_channels.hostSide())
{
    // The identity callback captures this, so the relay object must stay in place while the server
    // lives; port 0 takes any free one.
    auto server = std::make_unique<PcRelayServer>(PcRelayServerSetup{
        .clock = &clock,
        .identity = [this] { return m_store.identity(); },
        .interfaces = {},
        .hostRules = {.loopbackAllowed = true},
        .codec = PcRelayCodec(),
        .preferredPort = 0,
    });
    m_service = std::make_unique<DesktopPcRelayService>(
        std::make_shared<test::ScriptedAudioSource>(),
        std::make_shared<ChannelDesktopScreenshotClient>(m_channels.appSide()), std::move(server), clock);
}

LoopbackDesktopRelay::~LoopbackDesktopRelay()
{
    // Released first, so no held capture is pending while the service is disposed.
    m_shots.releaseCapture();
    test::runTask(m_service->dispose());
}

QString LoopbackDesktopRelay::start()
{
    const auto started = test::runTask(m_service->start(false));
    return started.ok() ? started.value().pairingAddress() : QString();
}

} // namespace vantoro::sandbox
