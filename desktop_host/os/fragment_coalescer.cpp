/*
 * Collects samples per stream in `m_pending` until a frame is full or its oldest sample has waited
 * too long. `add` checks both limits as fragments arrive; `nextDue` tells when `takeDue` should be
 * called for streams that have gone quiet. Frames leave through `take`, which erases the stream's
 * entry, so the next fragment starts a new wait.
 */
#include "os/fragment_coalescer.h"

#include <algorithm>
#include <utility>

namespace vantoro::host {

FragmentCoalescer::FragmentCoalescer(qsizetype frameSamples, Time longestWait)
    : m_frameSamples(frameSamples)
    , m_longestWait(longestWait)
{
}

std::optional<QList<float>> FragmentCoalescer::add(StreamId stream, std::span<const float> samples, Time now)
{
    if (samples.empty())
        return std::nullopt;
    Pending& pending = m_pending[stream];
    // Only a frame's first fragment sets `since`; if later ones moved it, a slow trickle could
    // postpone the frame indefinitely.
    if (pending.samples.isEmpty()) {
        pending.since = now;
        pending.samples.reserve(std::max(m_frameSamples, static_cast<qsizetype>(samples.size())));
    }
    const qsizetype held = pending.samples.size();
    pending.samples.resize(held + static_cast<qsizetype>(samples.size()));
    std::ranges::copy(samples, pending.samples.begin() + held);
    // Frames are not split: with a frame size of 4 and 3 samples held, adding 6 returns all 9.
    if (pending.samples.size() < m_frameSamples && now - pending.since < m_longestWait)
        return std::nullopt;
    return take(stream);
}

std::vector<FragmentCoalescer::Frame> FragmentCoalescer::takeDue(Time now)
{
    // Due streams are listed before any is taken, because `take` erases from the map this loop
    // walks. Equal times sort by stream id.
    std::vector<std::pair<Time, StreamId>> due;
    for (const auto& [stream, pending] : m_pending) {
        if (!pending.samples.isEmpty() && now - pending.since >= m_longestWait)
            due.emplace_back(pending.since, stream);
    }
    std::ranges::sort(due);
    std::vector<Frame> frames;
    frames.reserve(due.size());
    for (const auto& [since, stream] : due)
        frames.push_back({.stream = stream, .samples = *take(stream)});
    return frames;
}

std::optional<FragmentCoalescer::Time> FragmentCoalescer::nextDue() const
{
    std::optional<Time> next;
    for (const auto& [stream, pending] : m_pending) {
        // Agrees with the bound in `takeDue`: samples held since 1000 with a wait of 500 give
        // 1500, and `takeDue(1500)` returns them.
        if (!pending.samples.isEmpty() && (!next || pending.since + m_longestWait < *next))
            next = pending.since + m_longestWait;
    }
    return next;
}

std::optional<QList<float>> FragmentCoalescer::take(StreamId stream)
{
    const auto found = m_pending.find(stream);
    if (found == m_pending.end())
        return std::nullopt;
    QList<float> samples = std::move(found->second.samples);
    m_pending.erase(found);
    if (samples.isEmpty())
        return std::nullopt;
    return samples;
}

} // namespace vantoro::host
