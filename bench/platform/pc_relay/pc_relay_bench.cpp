// The relay's own cost over loopback TLS: a screenshot from the host's channel to the image the
// phone decodes, and the time the relay adds to each 100 ms audio chunk.

#include "application/pc_relay/desktop_pc_relay_service.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/pc_relay/pc_relay_certificate_store.h"
#include "platform/pc_relay/web_socket_pc_relay_client.h"
#include "platform/screenshot/channel_desktop_screenshot_client.h"
#include "support/percentile.h"
#include "support/scripted_audio_source.h"
#include "support/scripted_screenshot_host.h"
#include "utils/clock.h"
#include "utils/run_tracked.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace vantoro {
namespace {

// 100 ms of 16 kHz mono s16.
constexpr qsizetype kChunkBytes = 3200;

// Tests `done` before each round of events, so a condition that already holds returns at once.
// There is no time limit: `done` must be something that events will bring about.
void runEventsUntil(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
}

// Lets plain code take a coroutine's result: starts the task, then runs this thread's events until
// it completes. The relay and the phone share this thread, so blocking it instead would stop the
// work being waited for.
template<typename T>
T await(QCoro::Task<T> task)
{
    auto running = runTracked(std::move(task));
    runEventsUntil([&] { return running.isCompleted(); });
    // await_resume() is called directly, without suspending, so it may run only after the loop
    // above has seen the task complete.
    return running.future().await_resume();
}

// Gives a task without a result a value, so that await() has something to return.
QCoro::Task<bool> finished(QCoro::Task<void> task)
{
    co_await std::move(task);
    co_return true;
}

// The process's peak resident memory so far.
double peakResidentMegabytes()
{
    QFile status(u"/proc/self/status"_qs);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The line reads like "VmHWM:  204800 kB": dropping the 6 characters of the label, trimming
    // and taking the first word leaves 204800, and dividing by 1024 gives 200.
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// Bands and edges like windows of text, so the PNG is neither trivial nor noise.
QImage screenLike(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const bool ink = (y % 18) < 11 && ((x / 7 + y / 18) % 5) != 0 && ((x * 31 + y * 17) % 13) < 6;
            // The paper shades slowly, red from 245 to 206 down an 832-line image, so that it is
            // not one flat colour.
            line[x] = ink ? qRgb(30, 30, 40) : qRgb(245 - (y * 40 / height), 246, 250 - (x * 30 / width));
        }
    }
    return image;
}

// A desktop relay for `purpose` and the phone paired with it.
class PairedRelay {
public:
    // Returns with the phone already paired. A failure at either step ends the process, since no
    // benchmark could run without the pair.
    explicit PairedRelay(bool useAudio)
    {
        m_service = std::make_unique<DesktopPcRelayService>(
            audio, std::make_shared<ChannelDesktopScreenshotClient>(m_pair.appSide()),
            std::make_unique<PcRelayServer>(PcRelayServerSetup{.clock = &clock,
                                                               .identity = [this] { return m_store.identity(); },
                                                               .interfaces = {},
                                                               .hostRules = {.loopbackAllowed = true},
                                                               .codec = PcRelayCodec(),
                                                               .preferredPort = 0}),
            clock);
        // Must finish before the phone connects: the endpoint it yields holds the pairing address
        // and the purpose.
        const auto endpoint = await(m_service->start(useAudio));
        if (endpoint.error())
            qFatal("The relay did not start: %s", qPrintable(endpoint.failure()->toString()));
        auto paired = await(WebSocketPcRelayClient::connectPairingAddress(
            endpoint.value().pairingAddress(), endpoint.value().purpose, clock, {.loopbackAllowed = true}));
        if (paired.error())
            qFatal("The phone did not pair: %s", qPrintable(paired.failure()->toString()));
        phone = paired.value();
    }

    // Runs the disposal to its end here, while the members are still alive; member destruction
    // alone would not run the events it may wait for.
    ~PairedRelay() { await(finished(m_service->dispose())); }

    SystemClock clock;
    std::shared_ptr<test::ScriptedAudioSource> audio = std::make_shared<test::ScriptedAudioSource>();
    std::shared_ptr<WebSocketPcRelayClient> phone;

private:
    QTemporaryDir m_folder;
    PcRelayCertificateStore m_store{m_folder.filePath(u"relay"_qs)};
    // Declared before `host` and `m_service`, which take its two sides when they are initialised.
    LocalMessengerPair m_pair;

public:
    // Members are initialised in the order they are declared, whatever their access, so this has
    // to stay below m_pair.
    test::ScriptedScreenshotHost host{m_pair.hostSide()};

private:
    // Declared last so that it is destroyed first, before the store, channels, audio source and
    // clock it was set up with.
    std::unique_ptr<DesktopPcRelayService> m_service;
};

// One screenshot request: the host encodes the screen as PNG, the relay carries it, the phone
// reads the frame and decodes the image.
void screenshotToPhone(benchmark::State& state)
{
    PairedRelay relay(false);
    relay.host.image = screenLike(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::optional<QImage> decoded;
    const StreamSubscription listening = relay.phone->events().listen({.onData = [&](const PcRelayEvent& event) {
        // Base64 and PNG decoding happen in this callback, inside the timed wait, so they are part
        // of the measured time.
        if (const auto* shot = std::get_if<PcRelayScreenshotEvent>(&event))
            decoded = QImage::fromData(QByteArray::fromBase64(shot->imageBase64.toLatin1()), "PNG");
    }});
    int request = 0;
    for ([[maybe_unused]] auto _ : state) {
        // Without this the previous image would end the wait below before the new one came.
        decoded.reset();
        if (relay.phone->requestScreenshotV2(QString::number(++request)).error())
            qFatal("The phone could not ask for a screenshot");
        runEventsUntil([&] { return decoded.has_value(); });
        // Also catches a failed decode: that gives a null image, whose size is 0 x 0.
        if (decoded->size() != relay.host.image.size())
            qFatal("The phone decoded an image of the wrong size");
    }
    // A peak for the whole process, which never falls: benchmarks run earlier in the same process
    // count towards it.
    state.counters["peak_rss_mb"] = peakResidentMegabytes();
}
BENCHMARK(screenshotToPhone)->Args({1280, 832})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

// From a captured chunk reaching the relay service to its packet on the phone: encryption,
// framing, TLS both ways over loopback and the phone's reading.
void relayedAudioLatency(benchmark::State& state)
{
    using Steady = std::chrono::steady_clock;
    PairedRelay relay(true);
    int arrived = 0;
    const StreamSubscription listening
        = relay.phone->relayedAudio().listen({.onData = [&](const InterviewAudioPacket&) { ++arrived; }});
    const QByteArray chunk(kChunkBytes, '\x5a');
    std::vector<double> microseconds;
    for ([[maybe_unused]] auto _ : state) {
        // Taken before sending, so a packet delivered during send() still counts. With 5 packets
        // arrived the target is 6, and only one chunk is under way at a time.
        const int target = arrived + 1;
        const Steady::time_point sent = Steady::now();
        relay.audio->send({.source = InterviewAudioPacketSource::system,
                           .format = InterviewAudioPacketFormat::pcmS16le16kMono,
                           .bytes = chunk});
        runEventsUntil([&] { return arrived >= target; });
        microseconds.push_back(std::chrono::duration<double, std::micro>(Steady::now() - sent).count());
    }
    // Percentiles come from the individual times, as the benchmark's own mean would hide a slow
    // tail.
    state.counters["p50_us"] = bench::percentile(microseconds, 0.50);
    state.counters["p99_us"] = bench::percentile(microseconds, 0.99);
}
BENCHMARK(relayedAudioLatency)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vantoro

int main(int argc, char** argv)
{
    // The sockets and the event processing need an application object, so it is created before any
    // benchmark runs.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
