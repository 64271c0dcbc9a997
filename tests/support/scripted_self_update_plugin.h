#pragma once

#include "platform/channels/event_channel.h"
#include "platform/channels/method_channel.h"

#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace vantoro::test {

// The host side of the self-update plug-in: records the calls, answers as told, and sends
// the events a test names.
class ScriptedSelfUpdatePlugin {
public:
    explicit ScriptedSelfUpdatePlugin(BinaryMessenger& host);

    [[nodiscard]] bool listening() const { return m_sink.has_value(); }
    void send(const QString& type, QVariantMap data = {});

    QStringList calls;
    // Methods that answer with a platform error carrying `failureMessage`.
    QStringList failing;
    std::optional<QString> failureMessage;

private:
    MethodChannel m_methods;
    EventChannel m_events;
    std::optional<EventSink> m_sink;
};

} // namespace vantoro::test
