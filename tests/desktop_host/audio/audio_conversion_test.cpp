/*
 * Checks the arithmetic between captured float samples and what is sent on: 16-bit PCM bytes, RMS
 * and peak levels, and the spacing of those levels. The functions are called directly with small
 * inputs whose results can be worked out by hand. Only the throttle keeps state, so its calls
 * depend on their order.
 */
#include "audio/audio_conversion.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace vantoro::host {
namespace {

TEST(AudioConversionTest, SamplesBecomeLittleEndianPcm16ClippedSymmetrically)
{
    const std::vector<float> samples{1.0F,  0.5F,  0.0F, -0.5F,
                                     -1.0F, -2.0F, 3.0F, std::numeric_limits<float>::quiet_NaN()};
    // Full scale is 32767 on both sides, so -1.0 gives -32767, not -32768. Fractions are cut
    // towards zero: 0.5 * 32767 = 16383.5 becomes 16383. NaN ends up at the upper limit.
    const std::vector<qint16> expected{32767, 16383, 0, -16383, -32767, -32767, 32767, 32767};
    const std::optional<QByteArray> bytes = pcm16Data(samples);
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->size(), 2 * static_cast<qsizetype>(samples.size()));
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(qFromLittleEndian<qint16>(bytes->constData() + 2 * i), expected[i]) << i;
    EXPECT_FALSE(pcm16Data({}));
}

TEST(AudioConversionTest, LevelsAreRmsAndPeakHeldToTheUnitRange)
{
    struct Case {
        const char* name;
        std::vector<float> samples;
        double rms;
        double peak;
    };
    // For one loud sample the RMS is sqrt(0.64 / 4) = 0.4 while the peak is 0.8.
    const std::vector<Case> cases{
        {"silence", std::vector<float>(320, 0.0F), 0, 0},
        {"constant half", std::vector<float>(320, 0.5F), 0.5, 0.5},
        {"square wave", {0.5F, -0.5F, 0.5F, -0.5F}, 0.5, 0.5},
        {"one loud sample", {0.0F, 0.0F, 0.0F, -0.8F}, 0.4, 0.8},
        {"beyond full scale", {2.0F, -3.0F}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<AudioLevel> level = audioLevel(c.samples);
        ASSERT_TRUE(level);
        EXPECT_NEAR(level->rms, c.rms, 1e-6);
        EXPECT_NEAR(level->peak, c.peak, 1e-6);
    }
    EXPECT_FALSE(audioLevel({}));
}

// Buffers every 64 ms let a level through at 0, 128, 256 ms; exactly 100 ms apart both pass.
TEST(AudioConversionTest, TheThrottleLetsOneLevelThroughInAnyHundredMilliseconds)
{
    LevelThrottle throttle;
    std::vector<qint64> passed;
    // The gap counts from the last level let through: 64 is dropped, yet 128 passes, being 128 ms
    // after 0.
    for (qint64 at = 0; at <= 320; at += 64) {
        if (throttle.admit(1'000'000 + at))
            passed.push_back(at);
    }
    EXPECT_EQ(passed, (std::vector<qint64>{0, 128, 256}));

    LevelThrottle exact;
    EXPECT_TRUE(exact.admit(5000));
    EXPECT_FALSE(exact.admit(5099));
    EXPECT_TRUE(exact.admit(5100));
}

} // namespace
} // namespace vantoro::host
