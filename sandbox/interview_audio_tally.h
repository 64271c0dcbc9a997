#pragma once

#include <QByteArray>

#include <array>

namespace vantoro::sandbox {

// How much audio a session sent, per source. A framed message names its source in its header;
// a plain one is the one source of a single-stream session. Payloads are 16 kHz mono 16-bit
// samples, raw or in a WAV file.
class InterviewAudioTally {
public:
    // Counts one binary message; a framed header that does not fit its message counts nothing.
    void add(const QByteArray& message);
    // Milliseconds of audio from the source that sent the most, so a double stream does not
    // run the interview at twice the pace.
    [[nodiscard]] qint64 busiestSourceMs() const;

private:
    // Plain messages, then the framed sources by their codes 1 and 2.
    std::array<qint64, 3> m_sampleBytes{};
};

} // namespace vantoro::sandbox
