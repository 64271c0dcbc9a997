/*
 * Builds a whole WAV file in memory, the header first and the samples after it. The sizes are
 * summed up front because the header states them ahead of the samples. Fields are appended in file
 * order, so the order of the calls is the layout.
 */
#include "platform/audio/wav_pcm16_encoder.h"

#include <QtEndian>

#include <array>
#include <limits>
#include <numeric>

namespace vantoro {

namespace {

constexpr quint32 kSampleRate = 16000;
constexpr quint16 kChannels = 1;
constexpr quint16 kBitsPerSample = 16;
// Bytes per sample frame: 1 * 16 / 8 = 2, which makes the byte rate 16000 * 2 = 32000.
constexpr quint16 kBlockAlign = kChannels * kBitsPerSample / 8;
constexpr quint32 kByteRate = kSampleRate * kBlockAlign;
constexpr quint32 kFmtChunkSize = 16;
constexpr quint16 kPcmFormat = 1;
// The RIFF size counts everything after its own field: 36 header bytes plus the samples.
constexpr quint32 kRiffOverhead = WavPcm16Encoder::kHeaderLength - 8;

// The argument's type sets the field width: changing a constant from quint16 to quint32 would
// shift everything after it.
template<typename T>
void appendLittleEndian(QByteArray& out, T value)
{
    std::array<char, sizeof value> bytes{};
    qToLittleEndian(value, bytes.data());
    out.append(bytes.data(), bytes.size());
}

} // namespace

QByteArray WavPcm16Encoder::encodeChunks(const QList<QByteArray>& chunks)
{
    const qsizetype sampleBytes
        = std::accumulate(chunks.cbegin(), chunks.cend(), qsizetype(0),
                          [](qsizetype sum, const QByteArray& chunk) { return sum + chunk.size(); });
    Q_ASSERT(sampleBytes <= std::numeric_limits<quint32>::max() - kRiffOverhead);
    const auto dataSize = static_cast<quint32>(sampleBytes);

    QByteArray file;
    file.reserve(kHeaderLength + sampleBytes);
    file.append("RIFF");
    // One second of audio is 32000 bytes, so this field holds 32036 and the data size 32000.
    appendLittleEndian(file, dataSize + kRiffOverhead);
    file.append("WAVE");
    file.append("fmt ");
    appendLittleEndian(file, kFmtChunkSize);
    appendLittleEndian(file, kPcmFormat);
    appendLittleEndian(file, kChannels);
    appendLittleEndian(file, kSampleRate);
    appendLittleEndian(file, kByteRate);
    appendLittleEndian(file, kBlockAlign);
    appendLittleEndian(file, kBitsPerSample);
    file.append("data");
    appendLittleEndian(file, dataSize);
    for (const QByteArray& chunk : chunks)
        file.append(chunk);
    return file;
}

} // namespace vantoro
