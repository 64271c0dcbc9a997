/*
 * Compares encoded WAV files byte for byte with a fixed 44-byte header followed by the samples.
 * The two little-endian size fields, at offsets 4 and 40, are the part of the header that varies
 * with the chunks.
 */
#include "domain/models/interview/interview_printers.h"
#include "platform/audio/wav_pcm16_encoder.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// "RIFF", size, "WAVE", "fmt ", 16, PCM, mono, 16000 Hz, 32000 B/s, align 2, 16 bits, "data".
const QByteArray kHeaderWithoutSamples
    = QByteArray::fromHex("52 49 46 46 24 00 00 00 57 41 56 45 66 6D 74 20 10 00 00 00 01 00 01 00"
                          "80 3E 00 00 00 7D 00 00 02 00 10 00 64 61 74 61 00 00 00 00");

TEST(WavPcm16EncoderTest, NoChunksGiveTheHeaderAlone)
{
    EXPECT_EQ(WavPcm16Encoder::encodeChunks({}), kHeaderWithoutSamples);
    // Empty chunks add nothing to either size, so they give the same bytes as no chunks.
    EXPECT_EQ(WavPcm16Encoder::encodeChunks({QByteArray(), QByteArray()}), kHeaderWithoutSamples);
}

TEST(WavPcm16EncoderTest, SizesCountTheSamplesOfEveryChunk)
{
    const QByteArray first(3200, '\x11');
    const QByteArray second(3200, '\x22');

    const QByteArray file = WavPcm16Encoder::encodeChunks({first, second});

    ASSERT_EQ(file.size(), 6444);
    // The samples take 2 * 3200 = 6400 bytes, 0x1900, stored low byte first at offset 40. The
    // field at offset 4 counts everything after itself: 6444 - 8 = 6436, 0x1924.
    EXPECT_EQ(file.mid(4, 4), QByteArray::fromHex("24 19 00 00"));
    EXPECT_EQ(file.mid(40, 4), QByteArray::fromHex("00 19 00 00"));
    EXPECT_EQ(file.mid(44), first + second);
}

TEST(WavPcm16EncoderTest, SamplesAreConcatenatedInOrderAndUnchanged)
{
    // The first chunk has an odd length, so a 16-bit sample straddles the chunks; padding each one
    // would shift the bytes after it. Four bytes in all give 36 + 4 = 40, 0x28, at offset 4.
    const QByteArray file = WavPcm16Encoder::encodeChunks({"\x01\x02\x03", {}, "\xfe"});

    QByteArray expected = kHeaderWithoutSamples;
    expected.replace(4, 4, QByteArray::fromHex("28 00 00 00"));
    expected.replace(40, 4, QByteArray::fromHex("04 00 00 00"));
    EXPECT_EQ(file, expected + QByteArray::fromHex("01 02 03 FE"));
}

} // namespace
} // namespace vantoro
