#pragma once

#include <QList>
#include <QtGlobal>

#include <chrono>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace vantoro::host {

// Joins the fragments a record stream hands over (the server's own timing cuts them anywhere,
// down to one sample) into frames of at least a frame's samples, stream by stream. No sample
// waits longer than `longestWait` after the first of its frame came, so a stream that stalls
// still sends what it has. Times are monotonic; not thread-safe.
class FragmentCoalescer {
public:
    using StreamId = quint64;
    using Time = std::chrono::microseconds;

    struct Frame {
        StreamId stream;
        QList<float> samples;

        friend bool operator==(const Frame&, const Frame&) = default;
    };

    FragmentCoalescer(qsizetype frameSamples, Time longestWait);

    // The stream's frame, when with `samples` it holds a frame's worth or its oldest waited too long.
    [[nodiscard]] std::optional<QList<float>> add(StreamId stream, std::span<const float> samples, Time now);
    // Every frame whose oldest samples have waited long enough by `now`, oldest first.
    [[nodiscard]] std::vector<Frame> takeDue(Time now);
    // When the next frame falls due; nothing while no stream holds samples.
    [[nodiscard]] std::optional<Time> nextDue() const;
    // Whatever the stream holds, short or not: for its last frame.
    [[nodiscard]] std::optional<QList<float>> take(StreamId stream);

private:
    struct Pending {
        QList<float> samples;
        Time since{};
    };

    qsizetype m_frameSamples;
    Time m_longestWait;
    std::map<StreamId, Pending> m_pending;
};

} // namespace vantoro::host
