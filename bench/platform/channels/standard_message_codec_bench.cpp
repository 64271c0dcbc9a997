/*
 * Times the standard message and method codecs on two payloads: an audio packet with its metadata,
 * and a small method call. Each benchmark prepares its input outside the timed loop, so the
 * decoders do not pay for encoding. The two message benchmarks also report throughput, counted in
 * encoded bytes.
 */
#include "platform/channels/standard_message_codec.h"
#include "platform/channels/standard_method_codec.h"

#include <benchmark/benchmark.h>

namespace vantoro {
namespace {

// 100 ms of 16 kHz mono s16, the host's audio packet.
QVariant audioFrame()
{
    // The pcm entry holds 1600 samples of 2 bytes, 3200 bytes in all; at 16,000 samples a second
    // that is 0.1 s.
    return QVariantMap{
        {u"type"_qs, u"audio_frame"_qs},
        {u"source"_qs, u"system"_qs},
        {u"timestamp_ms"_qs, qint64(1718000000123)},
        {u"sequence"_qs, qint64(4242)},
        {u"pcm"_qs, QByteArray(3200, '\x5a')},
    };
}

const QString method = u"listen"_qs;
const QVariant methodArguments = QVariantMap{{u"source"_qs, u"system"_qs}, {u"sample_rate"_qs, qint64(16000)}};

void encodeAudioFrame(benchmark::State& state)
{
    const QVariant frame = audioFrame();
    qint64 bytes = 0;
    for ([[maybe_unused]] auto _ : state) {
        auto encoded = StandardMessageCodec::encode(frame);
        // Counts the whole encoded message, keys and small fields included, so the rate is not
        // that of the PCM alone.
        bytes += encoded.value().size();
        // Keeps the compiler from dropping a result that nothing else reads.
        benchmark::DoNotOptimize(encoded);
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(encodeAudioFrame);

void decodeAudioFrame(benchmark::State& state)
{
    const QByteArray encoded = StandardMessageCodec::encode(audioFrame()).value();
    for ([[maybe_unused]] auto _ : state) {
        auto decoded = StandardMessageCodec::decode(encoded);
        benchmark::DoNotOptimize(decoded);
    }
    // The same buffer is decoded each time, so the total is its size times the iterations.
    state.SetBytesProcessed(static_cast<qint64>(state.iterations()) * encoded.size());
}
BENCHMARK(decodeAudioFrame);

void encodeMethodCall(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state) {
        auto encoded = StandardMethodCodec::encodeMethodCall(method, methodArguments);
        benchmark::DoNotOptimize(encoded);
    }
}
BENCHMARK(encodeMethodCall);

void decodeMethodCall(benchmark::State& state)
{
    const QByteArray encoded = StandardMethodCodec::encodeMethodCall(method, methodArguments).value();
    for ([[maybe_unused]] auto _ : state) {
        auto decoded = StandardMethodCodec::decodeMethodCall(encoded);
        benchmark::DoNotOptimize(decoded);
    }
}
BENCHMARK(decodeMethodCall);

} // namespace
} // namespace vantoro

BENCHMARK_MAIN();
