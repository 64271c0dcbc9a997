/*
 * Gives audio sources and formats their short names, and builds the qualified text from them, as
 * in "InterviewAudioPacketSource.system".
 */
#include "domain/models/interview/interview_audio_packet.h"

namespace vantoro {

QString name(InterviewAudioPacketSource source)
{
    switch (source) {
    case InterviewAudioPacketSource::system:
        return u"system"_qs;
    case InterviewAudioPacketSource::microphone:
        return u"microphone"_qs;
    }
    // Every enumerator returns above. A number cast to the enumeration without a matching
    // enumerator would be undefined behaviour here, so check raw values before casting.
    Q_UNREACHABLE();
}

QString describe(InterviewAudioPacketSource source)
{
    return u"InterviewAudioPacketSource."_qs + name(source);
}

QString name(InterviewAudioPacketFormat format)
{
    switch (format) {
    case InterviewAudioPacketFormat::wavPcm16:
        return u"wavPcm16"_qs;
    case InterviewAudioPacketFormat::pcmS16le16kMono:
        return u"pcmS16le16kMono"_qs;
    }
    Q_UNREACHABLE();
}

QString describe(InterviewAudioPacketFormat format)
{
    return u"InterviewAudioPacketFormat."_qs + name(format);
}

} // namespace vantoro
