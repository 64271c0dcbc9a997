/*
 * Checks the bytes encodeFramedV1() produces: a 16-byte header followed by the unchanged payload.
 * Within the header, offset 6 holds the code for the source, offset 7 the code for the format,
 * offsets 8 to 11 the sequence number and 12 to 15 the payload length, the last two with the high
 * byte first.
 */
#include "data/services/interview_audio/interview_audio_frame_codec.h"
#include "domain/models/interview/interview_printers.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using Source = InterviewAudioPacketSource;
using Format = InterviewAudioPacketFormat;

TEST(InterviewAudioFrameCodecTest, HeaderOfAMicrophoneWavPacket)
{
    QByteArray payload(3200, '\0');
    // Steps of 7 run through 256 different byte values before repeating, so a payload shifted by a
    // few bytes would not match.
    for (qsizetype i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<char>(i * 7);

    const QByteArray frame = InterviewAudioFrameCodec::encodeFramedV1(
        {.source = Source::microphone, .format = Format::wavPcm16, .bytes = payload}, 7);

    ASSERT_EQ(frame.size(), 3216);
    // The last four header bytes are the length: 0x0C80 = 12 * 256 + 128 = 3200.
    EXPECT_EQ(frame.left(16), QByteArray::fromHex("49 41 46 31 01 10 02 01 00 00 00 07 00 00 0C 80"));
    EXPECT_EQ(frame.mid(16), payload);
}

TEST(InterviewAudioFrameCodecTest, SourceAndFormatCodes)
{
    struct Case {
        Source source;
        Format format;
        QByteArray codes;
    };
    const Case cases[] = {
        {Source::system, Format::wavPcm16, QByteArray::fromHex("0101")},
        {Source::system, Format::pcmS16le16kMono, QByteArray::fromHex("0102")},
        {Source::microphone, Format::wavPcm16, QByteArray::fromHex("0201")},
        {Source::microphone, Format::pcmS16le16kMono, QByteArray::fromHex("0202")},
    };
    for (const Case& c : cases) {
        const QByteArray frame
            = InterviewAudioFrameCodec::encodeFramedV1({.source = c.source, .format = c.format, .bytes = "ab"}, 0);
        EXPECT_EQ(frame.mid(6, 2), c.codes)
            << describe(c.source).toStdString() << ' ' << describe(c.format).toStdString();
    }
}

TEST(InterviewAudioFrameCodecTest, SequenceAndLengthAreBigEndianOverTheFullRange)
{
    const InterviewAudioPacket empty{.source = Source::system, .format = Format::pcmS16le16kMono};

    // An empty packet is a header alone, with length 0. The largest sequence reads the same in
    // either byte order, so the check after it uses four different bytes.
    EXPECT_EQ(InterviewAudioFrameCodec::encodeFramedV1(empty, 4294967295U),
              QByteArray::fromHex("49 41 46 31 01 10 01 02 FF FF FF FF 00 00 00 00"));
    EXPECT_EQ(InterviewAudioFrameCodec::encodeFramedV1(empty, 0x01020304).mid(8, 4), QByteArray::fromHex("01020304"));
}

} // namespace
} // namespace vantoro
