#pragma once

#include "platform/channels/binary_messenger.h"
#include "platform/channels/event_channel.h"
#include "platform/channels/event_sink.h"
#include "platform/channels/method_call.h"
#include "platform/channels/method_channel.h"
#include "platform/channels/method_result.h"
#include "utils/completer.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace vantoro::test {

// The desktop host's audio capture service as the app sees it: answers the capture channel as
// the host does (permissions, start, stop), unless told to answer otherwise, and sends the
// events the test asks for while the app listens.
class ScriptedCaptureHost {
public:
    explicit ScriptedCaptureHost(BinaryMessenger& hostSide);
    ~ScriptedCaptureHost();
    ScriptedCaptureHost(const ScriptedCaptureHost&) = delete;
    ScriptedCaptureHost& operator=(const ScriptedCaptureHost&) = delete;

    // The host's three keys; where no microphone exists the host reports it neither granted nor present.
    [[nodiscard]] static QVariantMap permissionMap(bool screenCaptureGranted, bool microphoneGranted,
                                                   bool microphoneDevicePresent = true);

    // What both permission methods answer; an invalid value answers null.
    QVariant permissions = permissionMap(true, true);

    // From now on `method` is answered with `result` instead of the host's own answer.
    void answer(const QString& method, MethodResult result);

    // Like a busy host: from the next call of `method` on, calls wait unanswered until
    // `releaseAnswers`, which answers them in their order of arrival.
    void holdAnswersFrom(const QString& method);
    void releaseAnswers();

    // Every call as it arrived, held ones included.
    [[nodiscard]] const QList<MethodCall>& calls() const { return m_calls; }
    [[nodiscard]] QStringList methodsCalled() const;
    // The "sources" argument of the last call of `method`.
    [[nodiscard]] QStringList sourcesOfLast(const QString& method) const;
    // Capture runs between a successful start and the next stop.
    [[nodiscard]] bool isCapturing() const { return m_capturing; }

    [[nodiscard]] bool isListening() const { return m_sink && m_sink->isActive(); }
    [[nodiscard]] int listenCount() const { return m_listens; }
    [[nodiscard]] int cancelCount() const { return m_cancels; }

    // Events, sent only while the app listens, and arriving in order on later turns.
    void sendFrame(const QString& source, const QByteArray& bytes, qint64 sequence = 0, qint64 timestampMs = 0);
    void sendLevel(const QString& source, double rms, double peak);
    void sendStatus(const QString& state, const QString& message, const std::optional<QString>& source = {});
    void sendError(const QString& code, const QString& message, const std::optional<QString>& source = {});
    // Any value at all, malformed ones included.
    void sendRaw(const QVariant& event);
    // An error event of the channel itself, not a capture error.
    void failStream(const QString& code, const QString& message);
    void endStream();

private:
    [[nodiscard]] QCoro::Task<MethodResult> reply(MethodCall call);
    [[nodiscard]] MethodResult handle(const MethodCall& call);

    MethodChannel m_methods;
    EventChannel m_events;
    QHash<QString, MethodResult> m_answers;
    QList<MethodCall> m_calls;
    std::optional<EventSink> m_sink;
    std::optional<QString> m_holdFrom;
    std::optional<Completer<bool>> m_held;
    bool m_capturing = false;
    int m_listens = 0;
    int m_cancels = 0;
};

} // namespace vantoro::test
