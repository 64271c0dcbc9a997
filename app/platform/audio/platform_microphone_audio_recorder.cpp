/*
 * Records the default input device and pushes its bytes into the sink given to `start`. `open`
 * creates the audio source, `start` sets it going, `readAvailable` forwards what arrives, and
 * `stop` or `close` ends it. The optional sink doubles as the mark of a wanted recording: a
 * stopped state that still finds it set is an unrequested end and is passed on to the listener.
 * After `close`, `open` has to run again before `start`.
 */
#include "platform/audio/platform_microphone_audio_recorder.h"

#include "utils/general_exception.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>

#include <utility>

namespace vantoro {

namespace {

QAudioFormat recordingFormat()
{
    QAudioFormat format;
    format.setSampleRate(16000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

QString errorText(QAudio::Error error)
{
    switch (error) {
    case QAudio::NoError:
        return u"no error"_qs;
    case QAudio::OpenError:
        return u"the device could not be opened"_qs;
    case QAudio::IOError:
        return u"reading from the device failed"_qs;
    case QAudio::UnderrunError:
        return u"the device delivered no data"_qs;
    case QAudio::FatalError:
        return u"the device is no longer usable"_qs;
    }
    Q_UNREACHABLE();
}

Error failure(const QString& message)
{
    return Error{makeFailure<GeneralException>(message)};
}

} // namespace

PlatformMicrophoneAudioRecorder::PlatformMicrophoneAudioRecorder(QObject* parent)
    : QObject(parent)
{
}

PlatformMicrophoneAudioRecorder::~PlatformMicrophoneAudioRecorder()
{
    release();
}

QCoro::Task<Result<void>> PlatformMicrophoneAudioRecorder::open()
{
    // A repeated open keeps the existing source, so its state signal is connected just once.
    if (m_recorder)
        co_return Ok();
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull())
        co_return failure(u"No microphone is connected"_qs);
    const QAudioFormat format = recordingFormat();
    if (!device.isFormatSupported(format))
        co_return failure(u"The microphone cannot record 16 kHz mono 16-bit audio"_qs);
    m_recorder = std::make_unique<QAudioSource>(device, format);
    connect(m_recorder.get(), &QAudioSource::stateChanged, this,
            &PlatformMicrophoneAudioRecorder::recorderStateChanged);
    co_return Ok();
}

QCoro::Task<Result<void>> PlatformMicrophoneAudioRecorder::start(StreamController<QByteArray> sink)
{
    if (!m_recorder)
        co_return failure(u"The microphone recorder is not open"_qs);
    // Set before the source starts, because both signal handlers do nothing without a sink.
    m_sink = std::move(sink);
    m_input = m_recorder->start();
    if (!m_input || m_recorder->error() != QAudio::NoError) {
        // The result reports this failure; dropping the sink keeps a later stopped state from
        // reporting it again.
        m_sink.reset();
        m_input = nullptr;
        co_return failure(u"The microphone did not start: "_qs + errorText(m_recorder->error()));
    }
    connect(m_input, &QIODevice::readyRead, this, &PlatformMicrophoneAudioRecorder::readAvailable);
    co_return Ok();
}

QCoro::Task<Result<void>> PlatformMicrophoneAudioRecorder::stop()
{
    if (m_recorder) {
        // Cleared first: this end of recording was asked for.
        m_sink.reset();
        m_input = nullptr;
        m_recorder->stop();
    }
    co_return Ok();
}

QCoro::Task<Result<void>> PlatformMicrophoneAudioRecorder::close()
{
    release();
    co_return Ok();
}

void PlatformMicrophoneAudioRecorder::readAvailable()
{
    if (!m_input || !m_sink)
        return;
    const QByteArray chunk = m_input->readAll();
    if (!chunk.isEmpty())
        m_sink->add(chunk);
}

void PlatformMicrophoneAudioRecorder::recorderStateChanged(QAudio::State state)
{
    if (state != QAudio::StoppedState || !m_sink)
        return;
    // Taken out of the member before anything is sent, so a listener that reacts by calling back
    // finds the recording already over.
    auto sink = *std::exchange(m_sink, std::nullopt);
    m_input = nullptr;
    // The error has to go out before the close; a stop without one simply ends the stream.
    if (m_recorder->error() != QAudio::NoError)
        sink.addError(
            makeFailure<GeneralException>(u"Microphone recording stopped: "_qs + errorText(m_recorder->error())));
    sink.close();
}

void PlatformMicrophoneAudioRecorder::release()
{
    m_sink.reset();
    m_input = nullptr;
    if (m_recorder) {
        // Disconnected before the source is destroyed, so a state change raised while it goes away
        // cannot call back into this object.
        m_recorder->disconnect(this);
        m_recorder.reset();
    }
}

} // namespace vantoro
