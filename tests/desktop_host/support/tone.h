#pragma once

#include <QByteArray>
#include <QtEndian>

#include <cmath>
#include <numbers>
#include <vector>

namespace vantoro::test {

// Signed 16-bit little-endian samples as values from -1 to 1.
[[nodiscard]] inline std::vector<double> pcm16Samples(const QByteArray& pcm16)
{
    std::vector<double> samples;
    samples.reserve(static_cast<std::size_t>(pcm16.size() / 2));
    for (qsizetype at = 0; at + 1 < pcm16.size(); at += 2)
        samples.push_back(qFromLittleEndian<qint16>(pcm16.constData() + at) / 32768.0);
    return samples;
}

// The strength of one frequency in samples taken at 16 kHz (Goertzel): a tone read at another
// rate shows at another frequency.
[[nodiscard]] inline double toneStrength(const std::vector<double>& samples, double hertz)
{
    constexpr double kSampleRate = 16000;
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * hertz / kSampleRate);
    double previous = 0;
    double beforePrevious = 0;
    for (const double sample : samples) {
        const double current = sample + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    return previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
}

} // namespace vantoro::test
