/*
 * Turns a running audio path into per-second figures. measure() lets the path settle, reads CPU
 * clocks and fragment counts at both ends of a fixed window, then has the shared fragment log
 * match the received frames with their fragments. The calling thread runs its event loop
 * throughout, so path work on that thread goes on and is counted as main-thread CPU. The log must
 * be cleared before a path starts, as floorPath() does.
 */
#include "support/audio_path_measure.h"

#include "support/audio_path_receiver.h"
#include "support/fragment_log.h"
#include "support/percentile.h"
#include "support/pulse_floor_capture.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <array>

namespace vantoro::bench {

using namespace std::chrono_literals;

namespace {

// Frames read in [from, to] that hold less than 20 ms of 16 kHz 16-bit samples.
qint64 shortFrames(const ReceivedAudio& received, Steady::time_point from, Steady::time_point to)
{
    // Where the previous frame of each source ended, since a frame records only its end in that
    // source's byte stream.
    std::array<qint64, 2> ends{};
    qint64 count = 0;
    for (const ReceivedFrame& frame : received.frames) {
        qint64& end = ends.at(static_cast<std::size_t>(frame.source));
        // 20 ms are 320 samples of 2 bytes, or 640 bytes. Ends of 640, 1280 and 1500 give lengths
        // of 640, 640 and 220, so only the third is short.
        if (frame.at >= from && frame.at <= to && frame.endByte - end < 640)
            ++count;
        // Updated for frames outside the window too; otherwise the first frame inside it would
        // seem to reach back to the start of the stream.
        end = frame.endByte;
    }
    return count;
}

} // namespace

void runFor(std::chrono::milliseconds span)
{
    QEventLoop loop;
    QTimer::singleShot(span, &loop, &QEventLoop::quit);
    loop.exec();
}

void runEventsUntil(const std::function<bool()>& done)
{
    // Giving up looks the same to the caller as success, so a caller that needs to know must test
    // its condition again.
    const auto giveUp = Steady::now() + 30s;
    while (!done() && Steady::now() < giveUp)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
}

PathFigures measure(AudioPathReceiver& receiver)
{
    runFor(kSettle);
    const auto from = Steady::now();
    const double processBefore = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    const double mainBefore = cpuMs(CLOCK_THREAD_CPUTIME_ID);
    // Read after the process clock here and before it at the end, so the receiver's interval lies
    // within the process's and the subtraction below takes out only time that was counted.
    const double receiverBefore = receiver.cpuMs();
    const FragmentLog::Counts fragmentsBefore = FragmentLog::instance().counts();
    runFor(kMeasured);
    const double receiverCpu = receiver.cpuMs() - receiverBefore;
    const double mainCpu = cpuMs(CLOCK_THREAD_CPUTIME_ID) - mainBefore;
    const double processCpu = cpuMs(CLOCK_PROCESS_CPUTIME_ID) - processBefore;
    const auto to = Steady::now();
    const FragmentLog::Counts fragmentsAfter = FragmentLog::instance().counts();
    const double seconds = std::chrono::duration<double>(to - from).count();

    // Holds everything since the receiver started, the settling second included; the window is
    // applied by the functions that use it.
    const ReceivedAudio received = receiver.frames();
    const std::vector<double> latencies = FragmentLog::instance().latenciesUs(received, from, to);
    if (qEnvironmentVariableIsSet("VANTORO_BENCH_VERBOSE"))
        qInfo("received %zu frames (%lld + %lld bytes), %zu matched; %lld fragments", received.frames.size(),
              static_cast<long long>(received.bytes[0].size()), static_cast<long long>(received.bytes[1].size()),
              latencies.size(), static_cast<long long>(fragmentsAfter.fragments));
    const auto fragments = static_cast<double>(fragmentsAfter.fragments - fragmentsBefore.fragments);
    const auto small = static_cast<double>(fragmentsAfter.under32Samples - fragmentsBefore.under32Samples);
    // With 400 ms of process CPU, 80 of them the receiver's, over 8 s, the path costs 40 ms per
    // second. The frame rate counts only frames that were matched to a fragment.
    return {
        .cpuMsPerAudioS = (processCpu - receiverCpu) / seconds,
        .mainThreadCpuMsPerAudioS = mainCpu / seconds,
        .p50Us = percentile(latencies, 0.50),
        .p99Us = percentile(latencies, 0.99),
        .framesPerS = static_cast<double>(latencies.size()) / seconds,
        .fragmentsPerS = fragments / seconds,
        .shareUnder32Samples = fragments > 0 ? small / fragments : 0,
        .shortFramesPerS = static_cast<double>(shortFrames(received, from, to)) / seconds,
    };
}

PathFigures floorPath()
{
    // Drops the bytes of an earlier path, which could otherwise be matched with this one's frames.
    FragmentLog::instance().reset();
    AudioPathReceiver receiver(AudioPathReceiver::Kind::plainFrames);
    PulseFloorCapture floor(receiver.port());
    // A capture that does not start gives figures that are all zero.
    if (!floor.start())
        return {};
    return measure(receiver);
}

void report(benchmark::State& state, const std::string& prefix, const PathFigures& figures)
{
    state.counters[prefix + "cpu_ms_per_s"] = figures.cpuMsPerAudioS;
    state.counters[prefix + "main_thread_cpu_ms_per_s"] = figures.mainThreadCpuMsPerAudioS;
    state.counters[prefix + "p50_us"] = figures.p50Us;
    state.counters[prefix + "p99_us"] = figures.p99Us;
    state.counters[prefix + "frames_per_s"] = figures.framesPerS;
    state.counters[prefix + "short_frames_per_s"] = figures.shortFramesPerS;
}

} // namespace vantoro::bench
