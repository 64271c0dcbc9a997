#pragma once

#include "domain/models/interview/interview_audio_packet.h"

#include <QByteArray>

namespace vantoro {

// Framed audio "framed-v1": a 16-byte header in front of one packet, so the interview
// server can tell two streams apart on one socket. Header: "IAF1", version 1, header length
// 16, source code, format code, then the sequence and the payload length, both 32-bit
// big-endian.
class InterviewAudioFrameCodec {
public:
    static constexpr qsizetype kHeaderLength = 16;

    // The 32-bit sequence type admits exactly the range the format can carry.
    [[nodiscard]] static QByteArray encodeFramedV1(const InterviewAudioPacket& packet, quint32 sequence);
};

} // namespace vantoro
