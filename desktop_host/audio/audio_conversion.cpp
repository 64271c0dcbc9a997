/*
 * Turns float samples into 16-bit PCM bytes and loudness levels, and limits how often a level goes
 * out.
 */
#include "audio_conversion.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace vantoro::host {

namespace {

qint16 pcm16Sample(float sample)
{
    // NaN and values beyond the range are settled before the cast, which would be undefined for
    // them. Scaling by 32767 on both sides keeps -32768 out; 0.5 gives 16383, the fraction cut
    // off.
    if (std::isnan(sample) || sample >= 1.0F)
        return 32767;
    if (sample < -1.0F)
        return -32767;
    return static_cast<qint16>(sample * 32767.0F);
}

double unitRange(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

} // namespace

std::optional<QByteArray> pcm16Data(std::span<const float> samples)
{
    if (samples.empty())
        return std::nullopt;
    QByteArray bytes(static_cast<qsizetype>(samples.size() * sizeof(qint16)), Qt::Uninitialized);
    auto* out = reinterpret_cast<uchar*>(bytes.data());
    for (const float sample : samples) {
        qToLittleEndian(pcm16Sample(sample), out);
        out += sizeof(qint16);
    }
    return bytes;
}

std::optional<AudioLevel> audioLevel(std::span<const float> samples)
{
    if (samples.empty())
        return std::nullopt;
    double squares = 0;
    double peak = 0;
    for (const float sample : samples) {
        const double value = sample;
        squares += value * value;
        // std::max keeps its first argument when the comparison fails, so a NaN sample leaves the
        // peak as it was.
        peak = std::max(peak, std::abs(value));
    }
    const double rms = std::sqrt(squares / static_cast<double>(samples.size()));
    // A buffer holding a NaN gives a NaN sum, which clamps to a silent level rather than a false one.
    return AudioLevel{.rms = std::isnan(rms) ? 0.0 : unitRange(rms), .peak = std::isnan(peak) ? 0.0 : unitRange(peak)};
}

bool LevelThrottle::admit(qint64 nowMs)
{
    // After a pass at 1000, 1099 is refused and 1100 passes. A refusal does not move the mark.
    if (m_lastMs && nowMs - *m_lastMs < kIntervalMs)
        return false;
    m_lastMs = nowMs;
    return true;
}

} // namespace vantoro::host
