/*
 * Logs each self-update method call and answers it with success, or with an error if the test
 * listed the method as failing, and passes the test's events to the app. The sink exists only once
 * the app has listened, so send() must come after that.
 */
#include "support/scripted_self_update_plugin.h"

#include "platform/update/self_update_channels.h"

namespace vantoro::test {

ScriptedSelfUpdatePlugin::ScriptedSelfUpdatePlugin(BinaryMessenger& host)
    : m_methods(QString::fromUtf16(self_update::kMethodChannel), host)
    , m_events(QString::fromUtf16(self_update::kEventChannel), host)
{
    m_methods.setMethodCallHandler([this](MethodCall call) -> QCoro::Task<MethodResult> {
        calls.append(call.method);
        if (failing.contains(call.method))
            co_return MethodResult::error(u"failed"_qs, failureMessage);
        co_return MethodResult::success();
    });
    m_events.setStreamHandler({.onListen =
                                   [this](QVariant, EventSink sink) {
                                       m_sink.emplace(std::move(sink));
                                       return MethodResult::success();
                                   },
                               .onCancel = {}});
}

void ScriptedSelfUpdatePlugin::send(const QString& type, QVariantMap data)
{
    QVariantMap event{{u"type"_qs, type}};
    // An empty map leaves the data key out, so the event carries its type alone.
    if (!data.isEmpty())
        event.insert(u"data"_qs, data);
    m_sink->success(event);
}

} // namespace vantoro::test
