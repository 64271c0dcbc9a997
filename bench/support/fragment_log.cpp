/*
 * Records the audio fragments libpulse hands over and works out how long their samples took to
 * reach the receiver. Each fragment is converted to 16-bit PCM and appended to its source's byte
 * stream, with its end and arrival time. latenciesUs() aligns the received stream with the
 * recorded one, then finds the fragment that completed each frame. One mutex guards the single
 * shared log, which is written and read on different threads.
 */
#include "support/fragment_log.h"

#include "audio/audio_conversion.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <dlfcn.h>
#include <optional>
#include <pulse/stream.h>
#include <span>

namespace vantoro::bench {

namespace {

// Long enough that noise matches in one place only.
constexpr qsizetype kProbeBytes = 256;

// Tells the two measured devices apart by name; a stream on another device has no source and is
// not recorded.
std::optional<AudioPathSource> sourceOf(pa_stream* stream)
{
    const char* device = pa_stream_get_device_name(stream);
    if (!device)
        return std::nullopt;
    if (std::strcmp(device, "vantoro_speakers.monitor") == 0)
        return AudioPathSource::system;
    if (std::strcmp(device, "vantoro_microphone") == 0)
        return AudioPathSource::microphone;
    return std::nullopt;
}

// Where `received` starts within `sent`: found by the first stretch of it that is not silence.
std::optional<qint64> offsetOf(const QByteArray& received, const QByteArray& sent)
{
    for (qsizetype at = 0; at + kProbeBytes <= received.size(); at += kProbeBytes) {
        const QByteArray probe = received.mid(at, kProbeBytes);
        // A block with more than 128 zero bytes of its 256 is too near silence to mark one place,
        // so the next is tried.
        if (probe.count('\0') > kProbeBytes / 2)
            continue;
        const qsizetype found = sent.indexOf(probe);
        if (found < 0)
            return std::nullopt;
        // If the block at 512 is found at 2048, the received stream starts at 1536 in the sent
        // one.
        return found - at;
    }
    return std::nullopt;
}

} // namespace

FragmentLog& FragmentLog::instance()
{
    static FragmentLog log;
    return log;
}

void FragmentLog::record(AudioPathSource source, const float* samples, std::size_t count, Steady::time_point at)
{
    // Converted before locking, to keep the lock short. The received bytes can be found in the log
    // only if the path converts to the same PCM.
    const std::optional<QByteArray> pcm = host::pcm16Data(std::span(samples, count));
    if (!pcm)
        return;
    const std::scoped_lock lock(m_mutex);
    Source& into = m_sources.at(static_cast<std::size_t>(source));
    into.bytes.append(*pcm);
    // `ends` and `arrived` grow together, so one index serves both, and `ends` stays in ascending
    // order for the binary search.
    into.ends.push_back(into.bytes.size());
    into.arrived.push_back(at);
    ++m_counts.fragments;
    if (count < 32)
        ++m_counts.under32Samples;
}

void FragmentLog::reset()
{
    const std::scoped_lock lock(m_mutex);
    m_sources = {};
    m_counts = {};
}

FragmentLog::Counts FragmentLog::counts() const
{
    const std::scoped_lock lock(m_mutex);
    return m_counts;
}

std::vector<double> FragmentLog::latenciesUs(const ReceivedAudio& received, Steady::time_point from,
                                             Steady::time_point to) const
{
    const std::scoped_lock lock(m_mutex);
    std::array<std::optional<qint64>, 2> offsets;
    // One offset per source serves all its frames, which holds as long as the path neither drops
    // nor adds bytes after the matched block.
    for (std::size_t source = 0; source < offsets.size(); ++source)
        offsets.at(source) = offsetOf(received.bytes.at(source), m_sources.at(source).bytes);
    std::vector<double> latencies;
    for (const ReceivedFrame& frame : received.frames) {
        const auto index = static_cast<std::size_t>(frame.source);
        if (frame.at < from || frame.at > to || !offsets.at(index))
            continue;
        const Source& sent = m_sources.at(index);
        // With an offset of 1536, a frame ending at 640 ends at 2176 in the log. If fragments end
        // at 2000 and 2400, the second supplied its last sample, and its arrival starts the
        // latency.
        const qint64 end = *offsets.at(index) + frame.endByte;
        const auto fragment = std::ranges::lower_bound(sent.ends, end);
        if (fragment == sent.ends.end())
            continue;
        const Steady::time_point arrived = sent.arrived.at(static_cast<std::size_t>(fragment - sent.ends.begin()));
        latencies.push_back(std::chrono::duration<double, std::micro>(frame.at - arrived).count());
    }
    return latencies;
}

} // namespace vantoro::bench

// Every fragment either path reads passes here on libpulse's thread: the executable's own
// definition stands in for the library's, which it then calls.
extern "C" int pa_stream_peek(pa_stream* stream, const void** data, std::size_t* bytes)
{
    using Peek = int (*)(pa_stream*, const void**, std::size_t*);
    // RTLD_NEXT looks past the executable's own definition; calling the function by name would
    // come back here without end. The lookup is done once.
    static const auto real = std::bit_cast<Peek>(dlsym(RTLD_NEXT, "pa_stream_peek"));
    const int result = real(stream, data, bytes);
    // After a successful call the data can still be null, for an empty buffer or a hole in the
    // stream, and neither has samples to record.
    if (result == 0 && *data && *bytes > 0) {
        if (const auto source = vantoro::bench::sourceOf(stream))
            vantoro::bench::FragmentLog::instance().record(*source, static_cast<const float*>(*data),
                                                           *bytes / sizeof(float), vantoro::bench::Steady::now());
    }
    return result;
}
