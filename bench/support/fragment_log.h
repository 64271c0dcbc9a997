#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <array>
#include <chrono>
#include <mutex>
#include <vector>

namespace vantoro::bench {

using Steady = std::chrono::steady_clock;

// The two streams of a double-stream capture, by the devices the sound server of scripts/bench has.
enum class AudioPathSource { system = 0, microphone = 1 };

// One frame read off a receiving socket: its source, where it ends in what that source sent
// so far (bytes of 16-bit samples), and when it was read.
struct ReceivedFrame {
    AudioPathSource source;
    qint64 endByte;
    Steady::time_point at;
};

// Everything a receiver read, per source, and its frames in order.
struct ReceivedAudio {
    std::array<QByteArray, 2> bytes;
    std::vector<ReceivedFrame> frames;
};

// Every fragment libpulse hands over to this process (see the wrapped pa_stream_peek), as the
// 16-bit samples a capture makes of it and when it came; thread-safe.
class FragmentLog {
public:
    struct Counts {
        qint64 fragments = 0;
        qint64 under32Samples = 0;
    };

    static FragmentLog& instance();

    void record(AudioPathSource source, const float* samples, std::size_t count, Steady::time_point at);
    void reset();
    [[nodiscard]] Counts counts() const;
    // For each frame read in [from, to]: the time since its last fragment arrived. A source's
    // frames are found in the fragments by their content, as a path may drop what came before
    // it listened.
    [[nodiscard]] std::vector<double> latenciesUs(const ReceivedAudio& received, Steady::time_point from,
                                                  Steady::time_point to) const;

private:
    struct Source {
        QByteArray bytes;
        std::vector<qint64> ends;
        std::vector<Steady::time_point> arrived;
    };

    mutable std::mutex m_mutex;
    std::array<Source, 2> m_sources;
    Counts m_counts;
};

} // namespace vantoro::bench
