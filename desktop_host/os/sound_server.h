#pragma once

#include "utils/result.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

namespace vantoro::host {

// The desktop's devices as the sound server names them.
struct SoundDevices {
    // The monitor of the default output; empty when there is no output.
    QString outputMonitor;
    // The default input; empty when there is none, or when the default is a monitor of an output,
    // which is never a microphone.
    QString input;

    friend bool operator==(const SoundDevices&, const SoundDevices&) = default;
};

// The desktop's sound server: which devices it has, and record streams on them. Every signal
// arrives on the main thread, in the order the server produced it.
class SoundServer : public QObject {
    Q_OBJECT

public:
    using StreamId = quint64;

    // Failures carry only the server's own reason.
    [[nodiscard]] virtual QCoro::Task<Result<SoundDevices>> devices() = 0;
    // Records `device` as 16 kHz mono float samples in buffers of at least 20 ms, none of them
    // more than 20 ms later than it filled; the stream stays on that device and ends when the
    // device goes.
    [[nodiscard]] virtual QCoro::Task<Result<StreamId>> openRecordStream(QString device) = 0;
    // What the stream still holds arrives before this returns, a last buffer that may be
    // shorter; nothing of it arrives after. Unknown streams are ignored.
    virtual void closeRecordStream(StreamId stream) = 0;

Q_SIGNALS:
    void samplesRead(vantoro::host::SoundServer::StreamId stream, QList<float> samples);
    // The server ended an open stream (its device went, or the server did).
    void streamEnded(vantoro::host::SoundServer::StreamId stream);
    // A device came or went, or a default changed.
    void devicesChanged();

protected:
    using QObject::QObject;
};

} // namespace vantoro::host
