/*
 * Receives audio on its own thread, from WebSocket sessions or a plain TCP stream, and stamps each
 * frame as it is read. The constructor waits until the server listens, so the port is known once
 * it returns. Connection callbacks run on the receiving thread and hand frames to received();
 * frames() copies the result for other threads under the same mutex.
 */
#include "support/audio_path_receiver.h"

#include "support/cpu_clock.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>
#include <QWebSocket>
#include <QWebSocketServer>

namespace vantoro::bench {

namespace {

constexpr qsizetype kFramedHeader = 16;
constexpr qsizetype kPlainHeader = 5;

// A WebSocket keeps message boundaries, so one message is one frame and needs no buffering.
// Messages without the mark or without samples are dropped.
void acceptSessions(QWebSocketServer& server, AudioPathReceiver& receiver)
{
    QObject::connect(&server, &QWebSocketServer::newConnection, &server, [&server, &receiver] {
        QWebSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QWebSocket::binaryMessageReceived, socket, [&receiver](const QByteArray& frame) {
            // Framed audio: the source code (1 system, 2 microphone) at 6, the samples after the header.
            if (frame.size() <= kFramedHeader || !frame.startsWith("IAF1"))
                return;
            receiver.received(frame.at(6) == 1 ? AudioPathSource::system : AudioPathSource::microphone,
                              QByteArrayView(frame).sliced(kFramedHeader));
        });
    });
}

void acceptPlain(QTcpServer& server, AudioPathReceiver& receiver)
{
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&server, &receiver] {
        QTcpSocket* socket = server.nextPendingConnection();
        // One buffer per connection, kept alive by the callback that holds it: a TCP read may end
        // in the middle of a frame.
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, buffer, &receiver] {
            buffer->append(socket->readAll());
            qsizetype at = 0;
            while (buffer->size() - at >= kPlainHeader) {
                // The length follows the one-byte source. With 1000 bytes buffered and lengths of
                // 640, the first frame takes 645; the remaining 355 are too few for the next and
                // stay for a later read.
                const auto length = static_cast<qsizetype>(qFromLittleEndian<quint32>(buffer->constData() + at + 1));
                if (buffer->size() - at < kPlainHeader + length)
                    break;
                // Here the byte is the enum's own value, not the code used by framed audio.
                receiver.received(static_cast<AudioPathSource>(buffer->at(at)),
                                  QByteArrayView(*buffer).sliced(at + kPlainHeader, length));
                at += kPlainHeader + length;
            }
            // Done after the loop, as the views passed to received() point into this buffer.
            buffer->remove(0, at);
        });
    });
}

} // namespace

AudioPathReceiver::AudioPathReceiver(Kind kind)
    : m_kind(kind)
{
    start();
    m_listening.acquire();
}

AudioPathReceiver::~AudioPathReceiver()
{
    // quit() only asks the event loop to end; wait() keeps the members alive until run() has
    // returned.
    quit();
    wait();
}

double AudioPathReceiver::cpuMs() const
{
    clockid_t clock{};
    // Reads the receiving thread's clock from whichever thread calls; m_thread is set before the
    // constructor returns.
    return pthread_getcpuclockid(m_thread, &clock) == 0 ? bench::cpuMs(clock) : 0;
}

ReceivedAudio AudioPathReceiver::frames() const
{
    const std::scoped_lock lock(m_mutex);
    return m_received;
}

void AudioPathReceiver::received(AudioPathSource source, QByteArrayView samples)
{
    // Taken before the lock, so waiting for a copy in frames() does not add to the latency.
    const Steady::time_point at = Steady::now();
    const std::scoped_lock lock(m_mutex);
    QByteArray& bytes = m_received.bytes.at(static_cast<std::size_t>(source));
    bytes.append(samples);
    // The end is a running total per source: two frames of 640 bytes end at 640 and 1280.
    m_received.frames.push_back({.source = source, .endByte = bytes.size(), .at = at});
}

void AudioPathReceiver::run()
{
    m_thread = pthread_self();
    // Created here rather than in the constructor, so that the servers and their callbacks belong
    // to this thread.
    QWebSocketServer sessions(u"bench"_qs, QWebSocketServer::NonSecureMode);
    QTcpServer plain;
    if (m_kind == Kind::sessionSocket) {
        acceptSessions(sessions, *this);
        sessions.listen(QHostAddress::LocalHost);
        m_port = sessions.serverPort();
    } else {
        acceptPlain(plain, *this);
        plain.listen(QHostAddress::LocalHost);
        m_port = plain.serverPort();
    }
    // Only after the port and thread handle are written, as the constructor's caller may read both
    // at once.
    m_listening.release();
    exec();
}

} // namespace vantoro::bench
