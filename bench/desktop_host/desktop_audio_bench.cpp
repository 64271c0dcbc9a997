// The host's audio capture: the per-buffer work, and a double-stream capture on the sound
// server that scripts/bench starts (its null outputs deliver silence in real time).

#include "audio/audio_conversion.h"
#include "audio/desktop_audio_capture.h"
#include "audio/desktop_audio_channel.h"
#include "os/pulse_sound_server.h"
#include "platform/audio/channel_desktop_audio_capture_client.h"
#include "platform/channels/local_messenger_pair.h"
#include "support/percentile.h"
#include "utils/clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <map>
#include <vector>

namespace vantoro::host {
namespace {

using Steady = std::chrono::steady_clock;

// 20 ms at 16 kHz: what the server hands over at a time.
std::vector<float> speechLikeBuffer()
{
    std::vector<float> samples(320);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.4F * static_cast<float>(std::sin(static_cast<double>(i) * 0.17));
    return samples;
}

void BM_Pcm16PerBuffer(benchmark::State& state)
{
    const std::vector<float> samples = speechLikeBuffer();
    for (auto _ : state)
        benchmark::DoNotOptimize(pcm16Data(samples));
}
BENCHMARK(BM_Pcm16PerBuffer);

void BM_LevelPerBuffer(benchmark::State& state)
{
    const std::vector<float> samples = speechLikeBuffer();
    for (auto _ : state)
        benchmark::DoNotOptimize(audioLevel(samples));
}
BENCHMARK(BM_LevelPerBuffer);

double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

void runFor(std::chrono::milliseconds span)
{
    QEventLoop loop;
    QTimer::singleShot(span, &loop, &QEventLoop::quit);
    loop.exec();
}

// The whole host side of a double-stream capture, to the app's capture client.
struct CaptureRun {
    CaptureRun()
    {
        QObject::connect(
            &server, &SoundServer::samplesRead, &server,
            [this](SoundServer::StreamId stream, const QList<float>&) { read[stream].push_back(Steady::now()); });
        subscription
            = client.events().listen({.onData =
                                          [this](const DesktopAudioCaptureEvent& event) {
                                              if (const auto* frame = std::get_if<DesktopAudioFrameEvent>(&event))
                                                  arrived(*frame);
                                          },
                                      .onError = {},
                                      .onDone = {}});
    }

    // The capture numbers a source's buffers from 0 in the order the server delivered them, and
    // opens the system's stream first.
    void arrived(const DesktopAudioFrameEvent& frame)
    {
        if (read.size() < 2)
            return;
        const auto& times = std::next(read.begin(), frame.source == DesktopAudioCaptureSource::system ? 0 : 1)->second;
        if (frame.sequence < 0 || frame.sequence >= static_cast<qint64>(times.size()))
            return;
        latenciesUs.push_back(std::chrono::duration<double, std::micro>(
                                  Steady::now() - times.at(static_cast<std::size_t>(frame.sequence)))
                                  .count());
        ++frames;
    }

    SystemClock clock;
    PulseSoundServer server;
    DesktopAudioCapture capture{server, clock};
    LocalMessengerPair channels;
    DesktopAudioChannel channel{channels.hostSide(), capture};
    ChannelDesktopAudioCaptureClient client{channels.appSide(), clock};
    StreamSubscription subscription;
    std::map<SoundServer::StreamId, std::vector<Steady::time_point>> read;
    std::vector<double> latenciesUs;
    qint64 frames = 0;
};

bool started(CaptureRun& run)
{
    bool done = false;
    bool ok = false;
    QCoro::connect(run.client.start(), &run.server, [&](const Result<void>& result) {
        ok = result.ok() != nullptr;
        done = true;
    });
    for (int turn = 0; turn < 500 && !done; ++turn)
        runFor(std::chrono::milliseconds(10));
    return ok;
}

// A buffer the server delivered, from the moment the main thread has it to the frame event at
// the app's client; and the process's CPU time per second of double-stream audio.
void BM_DoubleStreamCapture(benchmark::State& state)
{
    CaptureRun run;
    if (!started(run)) {
        state.SkipWithError("No sound server; scripts/bench starts one");
        return;
    }
    runFor(std::chrono::milliseconds(500)); // the streams settle
    run.latenciesUs.clear();
    run.frames = 0;
    double cpuMs = 0;
    double audioSeconds = 0;
    for (auto _ : state) {
        const double cpuBefore = processCpuMs();
        const auto before = Steady::now();
        runFor(std::chrono::seconds(2));
        cpuMs += processCpuMs() - cpuBefore;
        audioSeconds += std::chrono::duration<double>(Steady::now() - before).count();
    }
    state.counters["latency_p50_us"] = bench::percentile(run.latenciesUs, 0.5);
    state.counters["latency_p99_us"] = bench::percentile(run.latenciesUs, 0.99);
    state.counters["cpu_ms_per_audio_s"] = cpuMs / audioSeconds;
    state.counters["frames_per_s"] = static_cast<double>(run.frames) / audioSeconds;
}
BENCHMARK(BM_DoubleStreamCapture)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vantoro::host

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
