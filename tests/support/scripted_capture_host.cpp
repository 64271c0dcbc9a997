/*
 * Answers the desktop audio capture method channel and feeds its event channel on the test's
 * behalf. Each call passes through reply(), which records it and may park it, and then handle(),
 * which prefers a scripted answer to the built-in one. Listening stores the event sink and
 * cancelling drops it. The typed send methods build maps with the channel's keys and pass them to
 * sendRaw(), which drops them while nobody listens.
 */
#include "support/scripted_capture_host.h"

#include "platform/audio/desktop_audio_capture_channels.h"

#include <utility>

namespace vantoro::test {

namespace {

using namespace desktop_audio_capture;

QString text(const char16_t* constant)
{
    return QString::fromUtf16(constant);
}

QStringList sourcesOf(const MethodCall& call)
{
    return call.arguments.toMap().value(text(kSourcesArgument)).toStringList();
}

} // namespace

ScriptedCaptureHost::ScriptedCaptureHost(BinaryMessenger& hostSide)
    : m_methods(text(kMethodChannel), hostSide)
    , m_events(text(kEventChannel), hostSide)
{
    m_methods.setMethodCallHandler([this](MethodCall call) { return reply(std::move(call)); });
    m_events.setStreamHandler({
        .onListen =
            [this](QVariant, EventSink sink) {
                ++m_listens;
                m_sink.emplace(std::move(sink));
                return MethodResult::success();
            },
        .onCancel =
            [this](QVariant) {
                ++m_cancels;
                m_sink.reset();
            },
    });
}

// Both handlers capture this, so they are taken off the channels before the members they use are
// destroyed.
ScriptedCaptureHost::~ScriptedCaptureHost()
{
    m_methods.setMethodCallHandler({});
    m_events.setStreamHandler({});
}

QVariantMap ScriptedCaptureHost::permissionMap(bool screenCaptureGranted, bool microphoneGranted,
                                               bool microphoneDevicePresent)
{
    return {{text(kScreenCaptureGranted), screenCaptureGranted},
            {text(kMicrophoneGranted), microphoneGranted},
            {text(kMicrophoneDevicePresent), microphoneDevicePresent}};
}

void ScriptedCaptureHost::answer(const QString& method, MethodResult result)
{
    m_answers.insert(method, std::move(result));
}

QStringList ScriptedCaptureHost::methodsCalled() const
{
    QStringList methods;
    for (const MethodCall& call : m_calls)
        methods << call.method;
    return methods;
}

// Searches from the newest call backwards. The list is empty when the method was never called, and
// also when its arguments hold no source list.
QStringList ScriptedCaptureHost::sourcesOfLast(const QString& method) const
{
    for (auto call = m_calls.crbegin(); call != m_calls.crend(); ++call) {
        if (call->method == method)
            return sourcesOf(*call);
    }
    return {};
}

void ScriptedCaptureHost::holdAnswersFrom(const QString& method)
{
    m_holdFrom = method;
}

// The hold and the completer are both cleared before completing, so a call made by code that
// resumes here is answered rather than parked again.
void ScriptedCaptureHost::releaseAnswers()
{
    m_holdFrom.reset();
    if (m_held)
        std::exchange(m_held, std::nullopt)->complete(true);
}

QCoro::Task<MethodResult> ScriptedCaptureHost::reply(MethodCall call)
{
    m_calls << call;
    // The first call of the named method starts the hold, and from then on calls of every method
    // wait on the same completer. With a hold from B and the calls A, B, C, A is answered at once
    // while B and C wait.
    if (!m_held && m_holdFrom == call.method)
        m_held.emplace();
    if (m_held) {
        // Waiters resume in the order they came.
        const Completer<bool> released = *m_held;
        static_cast<void>(co_await released.future());
    }
    // Runs after the wait, so a held start does not count as capturing yet, and an answer scripted
    // during the hold still applies to the calls in it.
    co_return handle(call);
}

MethodResult ScriptedCaptureHost::handle(const MethodCall& call)
{
    // A scripted answer replaces the built-in effects too: a scripted start does not set the
    // capturing flag, and a scripted stop neither clears it nor sends the stopped status.
    if (const auto scripted = m_answers.constFind(call.method); scripted != m_answers.constEnd())
        return *scripted;
    if (call.method == kCheckPermissions || call.method == kRequestPermissions)
        return MethodResult::success(permissions);
    if (call.method == kStart) {
        if (sourcesOf(call).isEmpty())
            return MethodResult::error(text(kStartFailedCode), text(kNoSourceSelectedMessage));
        m_capturing = true;
        return MethodResult::success();
    }
    if (call.method == kStop) {
        m_capturing = false;
        // The status goes to the sink before the stop call gets its answer.
        sendStatus(text(kStoppedState), QString());
        return MethodResult::success();
    }
    return MethodResult::notImplemented();
}

void ScriptedCaptureHost::sendFrame(const QString& source, const QByteArray& bytes, qint64 sequence, qint64 timestampMs)
{
    sendRaw(QVariantMap{
        {text(kTypeKey), text(kAudioFrameType)},
        {text(kSourceKey), source},
        {text(kFormatKey), text(kPcmS16le16kMonoFormat)},
        {text(kSequenceKey), sequence},
        {text(kTimestampKey), timestampMs},
        {text(kBytesKey), bytes},
    });
}

void ScriptedCaptureHost::sendLevel(const QString& source, double rms, double peak)
{
    sendRaw(QVariantMap{
        {text(kTypeKey), text(kLevelType)},
        {text(kSourceKey), source},
        {text(kRmsKey), rms},
        {text(kPeakKey), peak},
    });
}

void ScriptedCaptureHost::sendStatus(const QString& state, const QString& message, const std::optional<QString>& source)
{
    QVariantMap event{{text(kTypeKey), text(kStatusType)}, {text(kStateKey), state}, {text(kMessageKey), message}};
    // Without a source the key is left out altogether, not sent as a null value.
    if (source)
        event.insert(text(kSourceKey), *source);
    sendRaw(event);
}

void ScriptedCaptureHost::sendError(const QString& code, const QString& message, const std::optional<QString>& source)
{
    QVariantMap event{{text(kTypeKey), text(kErrorType)}, {text(kCodeKey), code}, {text(kMessageKey), message}};
    if (source)
        event.insert(text(kSourceKey), *source);
    sendRaw(event);
}

void ScriptedCaptureHost::sendRaw(const QVariant& event)
{
    if (isListening())
        m_sink->success(event);
}

void ScriptedCaptureHost::failStream(const QString& code, const QString& message)
{
    if (isListening())
        m_sink->error(code, message);
}

void ScriptedCaptureHost::endStream()
{
    if (isListening())
        m_sink->endOfStream();
    // Forgotten even if it was already inactive, so later events are dropped until the app listens
    // again.
    m_sink.reset();
}

} // namespace vantoro::test
