#pragma once

#include "support/cpu_clock.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

namespace vantoro::bench {

class AudioPathReceiver;

// Long enough for a p99 of some thousands of frames.
constexpr std::chrono::seconds kMeasured{8};
// What a path does on its way to a steady pace is not measured.
constexpr std::chrono::seconds kSettle{1};

// Runs the event loop for `span`.
void runFor(std::chrono::milliseconds span);
// Runs the event loop until `done` holds, or 30 s passed.
void runEventsUntil(const std::function<bool()>& done);

// What one path did while measured.
struct PathFigures {
    double cpuMsPerAudioS = 0;
    double mainThreadCpuMsPerAudioS = 0;
    double p50Us = 0;
    double p99Us = 0;
    double framesPerS = 0;
    double fragmentsPerS = 0;
    double shareUnder32Samples = 0;
    // Frames under 20 ms: what a stall or the lateness bound sent short.
    double shortFramesPerS = 0;
};

// Measures `kMeasured` of a running path, after `kSettle`: its CPU (all but the receiving
// thread's), and the latency of every frame the receiver read, from the arrival of the
// frame's last fragment.
[[nodiscard]] PathFigures measure(AudioPathReceiver& receiver);

// The floor: both streams captured with libpulse alone, each fragment sent to a loopback socket.
[[nodiscard]] PathFigures floorPath();

// A path's figures as counters, each name after `prefix`.
void report(benchmark::State& state, const std::string& prefix, const PathFigures& figures);

} // namespace vantoro::bench
