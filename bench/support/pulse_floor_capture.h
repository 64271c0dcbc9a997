#pragma once

#include <QtGlobal>

#include <array>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace vantoro::bench {

// The least a double-stream capture does: both record streams opened as the host opens them,
// and each fragment, as 16-bit samples, written to a loopback socket on libpulse's own thread.
class PulseFloorCapture {
public:
    explicit PulseFloorCapture(quint16 port);
    ~PulseFloorCapture();
    PulseFloorCapture(const PulseFloorCapture&) = delete;
    PulseFloorCapture& operator=(const PulseFloorCapture&) = delete;

    // Whether both streams record and the socket is connected.
    [[nodiscard]] bool start();

    // On libpulse's thread.
    void forward(pa_stream* stream, char source);

private:
    pa_threaded_mainloop* m_loop;
    pa_context* m_context = nullptr;
    std::array<pa_stream*, 2> m_streams{};
    int m_socket = -1;
    quint16 m_port;
};

} // namespace vantoro::bench
