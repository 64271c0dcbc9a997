#include "data/services/interview_audio/interview_audio_frame_codec.h"
#include "platform/audio/wav_pcm16_encoder.h"

#include <benchmark/benchmark.h>

namespace vantoro {
namespace {

// 20 ms of 16 kHz mono s16: the desktop host's usual frame (at least this; about 100 a second
// for two sources). The whole path is in application_interview_bench.
constexpr qsizetype kPacketBytes = 640;
// 200 ms of the same: the phone microphone's batch.
constexpr qsizetype kBatchBytes = 6400;

void encodeFramedV1(benchmark::State& state)
{
    const InterviewAudioPacket packet{.source = InterviewAudioPacketSource::microphone,
                                      .format = InterviewAudioPacketFormat::pcmS16le16kMono,
                                      .bytes = QByteArray(kPacketBytes, '\x5a')};
    quint32 sequence = 0;
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(InterviewAudioFrameCodec::encodeFramedV1(packet, sequence++));
    state.SetBytesProcessed(state.iterations() * kPacketBytes);
}
BENCHMARK(encodeFramedV1);

// The phone microphone's 200 ms batch arrives as `range(0)` chunks.
void encodeWavChunks(benchmark::State& state)
{
    const auto chunkCount = state.range(0);
    const QList<QByteArray> chunks(chunkCount, QByteArray(kBatchBytes / chunkCount, '\x5a'));
    const auto sampleBytes = chunkCount * (kBatchBytes / chunkCount);
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(WavPcm16Encoder::encodeChunks(chunks));
    state.SetBytesProcessed(state.iterations() * sampleBytes);
}
BENCHMARK(encodeWavChunks)->Arg(1)->Arg(10)->Arg(100);

} // namespace
} // namespace vantoro

BENCHMARK_MAIN();
