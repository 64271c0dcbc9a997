/*
 * Adds up the audio bytes of each source, leaving headers out, and turns the largest total into
 * milliseconds.
 */
#include "interview_audio_tally.h"

#include <QtEndian>

#include <algorithm>

namespace vantoro::sandbox {

namespace {

constexpr qsizetype kFrameHeaderLength = 16;
constexpr qsizetype kWavHeaderLength = 44;
// 16000 samples of 2 bytes each second make 32 bytes per millisecond.
constexpr qint64 kBytesPerMs = 16000 * 2 / 1000;

qint64 sampleBytes(QByteArrayView payload)
{
    // A WAV payload shorter than its header counts as 0, not as a negative length.
    if (payload.startsWith("RIFF"))
        return std::max<qsizetype>(0, payload.size() - kWavHeaderLength);
    return payload.size();
}

} // namespace

void InterviewAudioTally::add(const QByteArray& message)
{
    if (!message.startsWith("IAF1")) {
        m_sampleBytes[0] += sampleBytes(message);
        return;
    }
    if (message.size() < kFrameHeaderLength || message.at(5) != kFrameHeaderLength)
        return;
    const char source = message.at(6);
    const quint32 declared = qFromBigEndian<quint32>(message.constData() + 12);
    if ((source != 1 && source != 2) || declared != static_cast<quint64>(message.size() - kFrameHeaderLength))
        return;
    m_sampleBytes.at(static_cast<std::size_t>(source))
        += sampleBytes(QByteArrayView(message).sliced(kFrameHeaderLength));
}

qint64 InterviewAudioTally::busiestSourceMs() const
{
    // With 64000 and 32000 bytes from two sources this gives 2000 ms, not the 3000 ms of their
    // sum.
    return *std::ranges::max_element(m_sampleBytes) / kBytesPerMs;
}

} // namespace vantoro::sandbox
