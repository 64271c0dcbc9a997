/*
 * Builds one binary frame by appending the fixed header fields in wire order and then the audio
 * bytes unchanged. It holds no state, so numbering the packets is left to the caller.
 */
#include "data/services/interview_audio/interview_audio_frame_codec.h"

#include <QtEndian>

#include <array>
#include <limits>

namespace vantoro {

namespace {

constexpr char kVersion = 1;

// The first value of an enumeration is code 1, any later one code 2.
template<typename Enum>
char code(Enum value)
{
    return static_cast<int>(value) == 0 ? 1 : 2;
}

void appendBigEndian(QByteArray& out, quint32 value)
{
    std::array<char, sizeof value> bytes{};
    // The most significant byte goes first on any host: 258 is written as 00 00 01 02.
    qToBigEndian(value, bytes.data());
    out.append(bytes.data(), bytes.size());
}

} // namespace

QByteArray InterviewAudioFrameCodec::encodeFramedV1(const InterviewAudioPacket& packet, quint32 sequence)
{
    const qsizetype payloadLength = packet.bytes.size();
    Q_ASSERT(payloadLength <= std::numeric_limits<quint32>::max());

    QByteArray frame;
    frame.reserve(kHeaderLength + payloadLength);
    // The field order is the wire layout, and the sizes must add up to the header length: 4 + 1 +
    // 1 + 1 + 1 + 4 + 4 = 16.
    frame.append("IAF1");
    frame.append(kVersion);
    frame.append(static_cast<char>(kHeaderLength));
    frame.append(code(packet.source));
    frame.append(code(packet.format));
    appendBigEndian(frame, sequence);
    appendBigEndian(frame, static_cast<quint32>(payloadLength));
    frame.append(packet.bytes);
    return frame;
}

} // namespace vantoro
