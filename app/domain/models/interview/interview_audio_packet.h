#pragma once

#include "utils/describe.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>

namespace vantoro {

// Each enumeration's underlying value is its declared index; the framed audio format
// encodes them by it.

inline namespace interview_audio_packet_enums {
Q_NAMESPACE

enum class InterviewAudioPacketSource {
    // The computer's or the interviewer's audio.
    system,
    // The user's microphone.
    microphone,
};

enum class InterviewAudioPacketFormat {
    // A complete WAV file.
    wavPcm16,
    // Raw 16 kHz mono signed 16-bit little-endian samples.
    pcmS16le16kMono,
};
Q_ENUM_NS(InterviewAudioPacketSource)
Q_ENUM_NS(InterviewAudioPacketFormat)
} // namespace interview_audio_packet_enums

inline constexpr std::array kInterviewAudioPacketSources{
    InterviewAudioPacketSource::system,
    InterviewAudioPacketSource::microphone,
};

inline constexpr std::array kInterviewAudioPacketFormats{
    InterviewAudioPacketFormat::wavPcm16,
    InterviewAudioPacketFormat::pcmS16le16kMono,
};

// One unit of captured audio. Once emitted, nobody changes its bytes.
struct InterviewAudioPacket {
    InterviewAudioPacketSource source = InterviewAudioPacketSource::system;
    InterviewAudioPacketFormat format = InterviewAudioPacketFormat::wavPcm16;
    QByteArray bytes{};

    friend bool operator==(const InterviewAudioPacket&, const InterviewAudioPacket&) = default;
};

} // namespace vantoro
