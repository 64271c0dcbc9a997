/*
 * Records two PulseAudio streams and writes their fragments to a loopback TCP socket, each as a
 * five-byte header and 16-bit samples. start() connects the socket, then the context, then one
 * stream after the other, sleeping on the mainloop until each is ready. Once a stream records,
 * libpulse's thread enters onRead, which finds the capture through the stream's tag and calls
 * forward(). The mainloop lock keeps the two threads apart while streams are set up or torn down.
 */
#include "support/pulse_floor_capture.h"

#include "audio/audio_conversion.h"

#include <QtEndian>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <pulse/pulseaudio.h>
#include <span>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

namespace vantoro::bench {

namespace {

// As the host's streams: 16 kHz mono float, fragments of 20 ms.
constexpr pa_sample_spec kSpec{.format = PA_SAMPLE_FLOAT32LE, .rate = 16000, .channels = 1};
// The position is also the source byte sent in the header: 0 for the monitor, 1 for the
// microphone.
constexpr std::array kDevices{"vantoro_speakers.monitor", "vantoro_microphone"};

struct StreamTag {
    PulseFloorCapture* capture;
    char source;
};
// libpulse keeps a pointer to an entry for as long as the stream has its read callback, so the
// tags must outlive start(). They are shared by the whole process, which allows one running
// capture at a time.
std::array<StreamTag, 2> g_tags{};

void signalLoop(pa_context*, void* loop)
{
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
}

void signalStream(pa_stream*, void* loop)
{
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
}

void onRead(pa_stream* stream, std::size_t, void* userdata)
{
    const auto* tag = static_cast<const StreamTag*>(userdata);
    tag->capture->forward(stream, tag->source);
}

} // namespace

PulseFloorCapture::PulseFloorCapture(quint16 port)
    : m_loop(pa_threaded_mainloop_new())
    , m_port(port)
{
    pa_threaded_mainloop_start(m_loop);
}

PulseFloorCapture::~PulseFloorCapture()
{
    pa_threaded_mainloop_lock(m_loop);
    for (pa_stream* stream : m_streams) {
        if (!stream)
            continue;
        // Cleared first, so that no late fragment calls into an object being destroyed.
        pa_stream_set_read_callback(stream, nullptr, nullptr);
        pa_stream_disconnect(stream);
        pa_stream_unref(stream);
    }
    if (m_context) {
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    // Stopping joins the loop's thread, which needs this lock to finish; holding it here would
    // deadlock.
    pa_threaded_mainloop_unlock(m_loop);
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
    // Closed last, once the thread that writes to it has ended.
    if (m_socket >= 0)
        ::close(m_socket);
}

bool PulseFloorCapture::start()
{
    m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(m_port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int on = 1;
    // Without this, small writes could be held back until earlier ones are acknowledged, adding to
    // the latency.
    setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // NOLINTNEXTLINE: the socket interface's own cast
    if (::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return false;

    pa_threaded_mainloop_lock(m_loop);
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Vantoro floor");
    pa_context_set_state_callback(m_context, signalLoop, m_loop);
    bool ready = pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0;
    // The wait releases the lock while it sleeps, so libpulse's thread can advance the state and
    // signal. A failed or terminated context ends the loop.
    while (ready && pa_context_get_state(m_context) != PA_CONTEXT_READY) {
        if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context)))
            ready = false;
        else
            pa_threaded_mainloop_wait(m_loop);
    }
    for (std::size_t index = 0; ready && index < m_streams.size(); ++index) {
        g_tags.at(index) = {.capture = this, .source = static_cast<char>(index)};
        pa_stream* stream = pa_stream_new(m_context, "Vantoro floor capture", &kSpec, nullptr);
        m_streams.at(index) = stream;
        pa_stream_set_state_callback(stream, signalStream, m_loop);
        pa_stream_set_read_callback(stream, onRead, &g_tags.at(index));
        // UINT32_MAX leaves a value to the server. The fragment size is in bytes: 16000 / 50 * 4 =
        // 1280, which is 320 samples or 20 ms.
        const pa_buffer_attr buffering{.maxlength = UINT32_MAX,
                                       .tlength = UINT32_MAX,
                                       .prebuf = UINT32_MAX,
                                       .minreq = UINT32_MAX,
                                       .fragsize = kSpec.rate / 50 * sizeof(float)};
        const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_DONT_MOVE | PA_STREAM_ADJUST_LATENCY);
        ready = pa_stream_connect_record(stream, kDevices.at(index), &buffering, flags) >= 0;
        while (ready && pa_stream_get_state(stream) != PA_STREAM_READY) {
            if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
                ready = false;
            else
                pa_threaded_mainloop_wait(m_loop);
        }
    }
    pa_threaded_mainloop_unlock(m_loop);
    return ready;
}

void PulseFloorCapture::forward(pa_stream* stream, char source)
{
    const void* data = nullptr;
    std::size_t bytes = 0;
    // Zero bytes means an empty buffer, which must not be dropped. Null data with a size is a hole
    // in the recording: nothing is sent for it, but it is still dropped.
    while (pa_stream_readable_size(stream) > 0 && pa_stream_peek(stream, &data, &bytes) == 0 && bytes > 0) {
        const std::optional<QByteArray> pcm
            = data ? host::pcm16Data(std::span(static_cast<const float*>(data), bytes / sizeof(float))) : std::nullopt;
        if (pcm) {
            // Source byte, then the payload's size in little-endian order: 320 samples make 640
            // bytes, sent as 80 02 00 00.
            std::array<char, 5> header{source};
            qToLittleEndian(static_cast<quint32>(pcm->size()), header.data() + 1);
            std::array<iovec, 2> parts{
                iovec{header.data(), header.size()},
                iovec{const_cast<char*>(pcm->constData()), static_cast<std::size_t>(pcm->size())}};
            static_cast<void>(::writev(m_socket, parts.data(), static_cast<int>(parts.size())));
        }
        // The peeked memory is valid only until this call, so conversion and writing come before
        // it.
        pa_stream_drop(stream);
    }
}

} // namespace vantoro::bench
