/*
 * Plays a sound server on the event loop: questions and openings are answered on a later turn, or
 * when the test releases them. A successful opening gets an id in the table of open streams, and
 * play and endStreamOn look the device up there before they emit a signal. For a device with no
 * open stream both do nothing.
 */
#include "support/scripted_sound_server.h"

#include "os/sound_server_exception.h"

#include <QTimer>

namespace vantoro::test {

namespace {

// Resumes on a later turn of the event loop.
QCoro::Task<void> laterTurn(QObject* context)
{
    Completer<bool> turned;
    // The lambda's copy of the completer shares its state with the one awaited below.
    QTimer::singleShot(0, context, [turned]() mutable { turned.complete(true); });
    co_await turned.future();
}

} // namespace

QCoro::Task<Result<host::SoundDevices>> ScriptedSoundServer::devices()
{
    co_await laterTurn(this);
    if (!unreachableReason.isEmpty())
        co_return Error{makeFailure<host::SoundServerException>(unreachableReason)};
    co_return Ok{current};
}

QCoro::Task<Result<host::SoundServer::StreamId>> ScriptedSoundServer::openRecordStream(QString device)
{
    // Noted before the outcome is known, so failed and held openings are listed too.
    m_opened << device;
    if (holdOpenings) {
        Completer<bool> released;
        m_held.push_back(released);
        co_await released.future();
    } else {
        co_await laterTurn(this);
    }
    // Looked up after the wait, so a test can still make a held opening fail.
    if (const auto failing = failingDevices.find(device); failing != failingDevices.end())
        co_return Error{makeFailure<host::SoundServerException>(failing->second)};
    if (otherFormatDevices.contains(device))
        co_return Error{makeFailure<host::SoundFormatException>()};
    const StreamId id = m_next++;
    m_open.emplace(id, device);
    co_return Ok{id};
}

void ScriptedSoundServer::closeRecordStream(StreamId stream)
{
    m_open.erase(stream);
}

void ScriptedSoundServer::releaseOpenings()
{
    // Cleared first, and the list is emptied before the loop, so an opening started by resumed
    // code neither waits nor disturbs the iteration.
    holdOpenings = false;
    for (Completer<bool>& held : std::exchange(m_held, {}))
        held.complete(true);
}

std::optional<host::SoundServer::StreamId> ScriptedSoundServer::streamOn(const QString& device) const
{
    // Ids ascend, so the oldest open stream wins when two record one device.
    for (const auto& [id, recorded] : m_open) {
        if (recorded == device)
            return id;
    }
    return std::nullopt;
}

void ScriptedSoundServer::play(const QString& device, QList<float> samples)
{
    if (const auto stream = streamOn(device))
        Q_EMIT samplesRead(*stream, samples);
}

void ScriptedSoundServer::endStreamOn(const QString& device)
{
    if (const auto stream = streamOn(device)) {
        // Removed before the signal, so a handler already finds the stream gone.
        m_open.erase(*stream);
        Q_EMIT streamEnded(*stream);
    }
}

void ScriptedSoundServer::changeDevices(host::SoundDevices devices)
{
    current = std::move(devices);
    Q_EMIT devicesChanged();
}

} // namespace vantoro::test
