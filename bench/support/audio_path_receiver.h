#pragma once

#include "support/fragment_log.h"

#include <QSemaphore>
#include <QThread>

#include <mutex>
#include <pthread.h>

namespace vantoro::bench {

// The far end of a path, on a thread of its own so that its reading neither waits for the
// path's event loop nor counts as the path's CPU: a session socket (WebSocket, framed audio)
// or the floor's plain socket (a source byte, a 32-bit little-endian length, the samples).
class AudioPathReceiver final : public QThread {
public:
    enum class Kind { sessionSocket, plainFrames };

    explicit AudioPathReceiver(Kind kind);
    ~AudioPathReceiver() override;
    AudioPathReceiver(const AudioPathReceiver&) = delete;
    AudioPathReceiver& operator=(const AudioPathReceiver&) = delete;

    [[nodiscard]] quint16 port() const { return m_port; }
    // The receiving thread's CPU time so far.
    [[nodiscard]] double cpuMs() const;
    [[nodiscard]] ReceivedAudio frames() const;

    // Called on the receiving thread.
    void received(AudioPathSource source, QByteArrayView samples);

protected:
    void run() override;

private:
    Kind m_kind;
    QSemaphore m_listening;
    quint16 m_port = 0;
    pthread_t m_thread{};
    mutable std::mutex m_mutex;
    ReceivedAudio m_received;
};

} // namespace vantoro::bench
