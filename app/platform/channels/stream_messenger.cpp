/*
 * Carries calls and their answers over one local socket as length-prefixed frames. send() numbers
 * a call and parks a completer under that serial in m_waiting. readFrames() cuts the incoming
 * bytes into frames, and handleFrame() either completes the call waiting under the serial or runs
 * the channel's handler and writes its answer back. Socket signals, bad frames and the destructor
 * all end in close(), which releases the senders still waiting.
 */
#include "platform/channels/stream_messenger.h"

#include "platform/channels/standard_message_codec.h"

#include <QtEndian>

namespace vantoro {

namespace {

enum FrameKind : qint64 { Call = 0, Answer = 1 };

// The prefix counts only the bytes after it: a 10-byte body has the length 10 and takes 14 bytes
// on the socket.
constexpr qsizetype kLengthSize = sizeof(quint32);

// Answers one call and writes the answer back while the messenger still exists.
QCoro::Task<void> answerCall(BinaryMessenger::Handler handler, QByteArray message,
                             std::function<void(const BinaryMessenger::Reply&)> reply)
{
    // All parameters are taken by value, so they live in the coroutine after handleFrame() has
    // returned, even if the channel's handler is replaced meanwhile.
    reply(co_await handler(std::move(message)));
}

} // namespace

StreamMessenger::StreamMessenger(QLocalSocket& socket, QObject* parent)
    : QObject(parent)
    , m_device(&socket)
{
    connect(&socket, &QIODevice::readyRead, this, &StreamMessenger::readFrames);
    connect(&socket, &QIODevice::aboutToClose, this, &StreamMessenger::close);
    connect(&socket, &QLocalSocket::disconnected, this, &StreamMessenger::close);
    // Bytes that arrived before the connection to readyRead may bring no further signal, so they
    // are read here.
    if (socket.bytesAvailable() > 0)
        readFrames();
}

StreamMessenger::~StreamMessenger()
{
    close();
}

QCoro::Task<BinaryMessenger::Reply> StreamMessenger::send(QString channel, QByteArray message)
{
    if (m_closed)
        co_return std::nullopt;
    const qint64 serial = m_nextSerial++;
    const Completer<Reply> reply;
    // Registered before the write, so neither an answer nor close() can miss this call.
    m_waiting.insert(serial, reply);
    if (!writeFrame(Call, serial, channel, message)) {
        m_waiting.remove(serial);
        co_return std::nullopt;
    }
    co_return co_await reply.future();
}

void StreamMessenger::setMessageHandler(const QString& channel, Handler handler)
{
    if (handler)
        m_handlers.insert(channel, handler);
    else
        m_handlers.remove(channel);
}

void StreamMessenger::close()
{
    if (m_closed)
        return;
    // Set first, so that calls to send() or close() made while the waiters are released return at
    // once.
    m_closed = true;
    if (m_device)
        disconnect(m_device, nullptr, this, nullptr);
    // The map is emptied before the walk, so nothing a completion sets off can change the
    // container being iterated.
    for (Completer<Reply>& reply : std::exchange(m_waiting, {}))
        reply.complete(std::nullopt);
    emit closed();
}

void StreamMessenger::readFrames()
{
    if (m_closed || !m_device)
        return;
    m_buffer.append(m_device->readAll());
    // One read may bring several frames or part of one. With 30 bytes buffered and a length of 10,
    // 14 bytes are taken and 16 stay. m_closed is tested again because handling a frame can close
    // the messenger.
    while (!m_closed && m_buffer.size() >= kLengthSize) {
        const auto length = static_cast<qsizetype>(qFromBigEndian<quint32>(m_buffer.constData()));
        // Tested before waiting for the body, so an oversized length never makes the buffer
        // collect that much.
        if (length > kMaxFrameSize) {
            close();
            return;
        }
        if (m_buffer.size() < kLengthSize + length)
            return;
        const QByteArray frame = m_buffer.mid(kLengthSize, length);
        // Removed before it is handled, so a nested read starts at the next frame.
        m_buffer.remove(0, kLengthSize + length);
        handleFrame(frame);
    }
}

void StreamMessenger::handleFrame(const QByteArray& frame)
{
    qsizetype offset = 0;
    // Each decode moves the offset on, and the first failure is passed down the chain, so
    // message.ok() below means that all four values were read.
    const Result<QVariant> kind = StandardMessageCodec::decodeAt(frame, offset);
    const Result<QVariant> serial = kind.ok() ? StandardMessageCodec::decodeAt(frame, offset) : kind;
    const Result<QVariant> channel = serial.ok() ? StandardMessageCodec::decodeAt(frame, offset) : serial;
    const Result<QVariant> message = channel.ok() ? StandardMessageCodec::decodeAt(frame, offset) : channel;
    const bool wellFormed = message.ok() && offset == frame.size() && kind.value().typeId() == QMetaType::LongLong
        && serial.value().typeId() == QMetaType::LongLong && channel.value().typeId() == QMetaType::QString
        && (message.value().isNull() || message.value().typeId() == QMetaType::QByteArray);
    if (!wellFormed) {
        close();
        return;
    }
    const qint64 id = serial.value().toLongLong();
    if (kind.value().toLongLong() == Answer) {
        auto waiting = m_waiting.find(id);
        // An answer nobody waits for, such as a second one for the same serial, is ignored and the
        // connection stays open.
        if (waiting == m_waiting.end())
            return;
        Completer<Reply> reply = *waiting;
        m_waiting.erase(waiting);
        reply.complete(message.value().isNull() ? Reply{} : Reply{message.value().toByteArray()});
        return;
    }
    const auto handler = m_handlers.constFind(channel.value().toString());
    // Answered with null at once, so the sender on the other side does not wait for a handler that
    // is not there.
    if (handler == m_handlers.constEnd()) {
        writeFrame(Answer, id, {}, {});
        return;
    }
    QPointer<StreamMessenger> self(this);
    answerCall(*handler, message.value().toByteArray(), [self, id](const Reply& reply) {
        if (self && !self->m_closed)
            self->writeFrame(Answer, id, {}, reply ? QVariant(*reply) : QVariant());
    });
}

bool StreamMessenger::writeFrame(qint64 kind, qint64 serial, const QString& channel, const QVariant& message)
{
    if (m_closed || !m_device)
        return false;
    // Leaves room for the length, which is filled in once the encoded size is known.
    QByteArray frame(kLengthSize, '\0');
    for (const QVariant& value : {QVariant(kind), QVariant(serial), QVariant(channel), message}) {
        if (!StandardMessageCodec::encodeInto(frame, value).ok())
            return false;
    }
    const qsizetype length = frame.size() - kLengthSize;
    if (length > kMaxFrameSize)
        return false;
    qToBigEndian(static_cast<quint32>(length), frame.data());
    return m_device->write(frame) == frame.size();
}

} // namespace vantoro
