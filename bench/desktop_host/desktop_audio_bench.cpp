// The host's per-frame work. The capture on the sound server, through the app to the session
// socket, is measured whole in application_interview_bench.

#include "audio/audio_conversion.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace vantoro::host {
namespace {

// 20 ms at 16 kHz: the least frame the server hands over.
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
