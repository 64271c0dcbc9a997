#pragma once

#include <QByteArray>

#include <optional>
#include <span>

namespace vantoro::host {

// Loudness of one buffer, each value from 0 to 1.
struct AudioLevel {
    double rms = 0;
    double peak = 0;
};

// Signed 16-bit little-endian samples; values beyond ±1 are clipped to ±32767 and a value
// that is not a number reads as full scale. Nothing for an empty buffer.
[[nodiscard]] std::optional<QByteArray> pcm16Data(std::span<const float> samples);

// Nothing for an empty buffer.
[[nodiscard]] std::optional<AudioLevel> audioLevel(std::span<const float> samples);

// Lets one level through per source in any 100 ms; buffers exactly 100 ms apart both pass.
class LevelThrottle {
public:
    static constexpr qint64 kIntervalMs = 100;

    // Whether a level taken at `nowMs` (milliseconds since 1970) goes out; a pass is remembered.
    [[nodiscard]] bool admit(qint64 nowMs);

private:
    std::optional<qint64> m_lastMs;
};

} // namespace vantoro::host
