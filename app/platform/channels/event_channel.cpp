#include "platform/channels/event_channel.h"

#include "platform/channels/method_channel.h"

#include <memory>
#include <optional>

namespace vantoro {

namespace {

// One listen of `receiveStream`, alive while the messenger may still deliver its events.
struct Reception {
    BinaryMessenger* messenger;
    QString channel;
    QVariant arguments;
    StreamController<QVariant> events;
};

void receive(std::shared_ptr<Reception> reception, ChannelEvent event)
{
    if (!event) {
        // Unregistered first: whoever hears the end may listen again on this name.
        reception->messenger->setEventHandler(reception->channel, {});
        reception->events.close();
    } else if (const Error* failed = event->error()) {
        reception->events.addError(failed->error);
    } else {
        reception->events.add(event->value());
    }
}

QCoro::Task<void> listen(std::shared_ptr<Reception> reception)
{
    const auto reply = co_await MethodChannel(reception->channel, *reception->messenger)
                           .invokeMethod(u"listen"_qs, reception->arguments);
    // Without a listener the stream already ended or was cancelled, and cleaned up then.
    if (reply.ok() || !reception->events.hasListener())
        co_return;
    reception->messenger->setEventHandler(reception->channel, {});
    reception->events.addError(reply.failure());
    reception->events.close();
}

void start(std::shared_ptr<Reception> reception)
{
    reception->messenger->setEventHandler(reception->channel,
                                          [reception](ChannelEvent event) { receive(reception, std::move(event)); });
    // Runs on its own until the reply; it holds what it touches.
    static_cast<void>(listen(std::move(reception)));
}

void stop(const Reception& reception)
{
    reception.messenger->setEventHandler(reception.channel, {});
    static_cast<void>(
        MethodChannel(reception.channel, *reception.messenger).invokeMethod(u"cancel"_qs, reception.arguments));
}

QCoro::Task<MethodResult> ready(MethodResult result)
{
    co_return result;
}

} // namespace

struct EventChannel::Host {
    Host(BinaryMessenger& hostMessenger, QString name, StreamHandler streamHandler)
        : messenger(&hostMessenger)
        , channel(std::move(name))
        , handler(std::move(streamHandler))
    {
    }

    BinaryMessenger* messenger;
    QString channel;
    StreamHandler handler;
    std::shared_ptr<Generation> streams = std::make_shared<Generation>();
    std::optional<EventSink> sink;

    [[nodiscard]] bool streaming() const { return sink && sink->isActive(); }

    void stopStream(const QVariant& arguments)
    {
        streams->invalidate();
        if (handler.onCancel)
            handler.onCancel(arguments);
    }
};

EventChannel::EventChannel(QString name, BinaryMessenger& messenger)
    : m_name(std::move(name))
    , m_messenger(&messenger)
{
}

Stream<QVariant> EventChannel::receiveStream(QVariant arguments) const
{
    auto reception = std::make_shared<Reception>(Reception{m_messenger, m_name, std::move(arguments), {}});
    // The controller must not own the reception: a stream dropped unheard would keep itself alive.
    const std::weak_ptr<Reception> weak = reception;
    reception->events.setOnListen([weak] {
        if (auto alive = weak.lock())
            start(std::move(alive));
    });
    reception->events.setOnCancel([weak] {
        if (auto alive = weak.lock())
            stop(*alive);
    });
    // The stream handed out owns the reception through `map`, whose own controller is held weakly.
    return reception->events.stream().map([reception](const QVariant& event) { return event; });
}

void EventChannel::setStreamHandler(StreamHandler handler)
{
    MethodChannel calls(m_name, *m_messenger);
    if (!handler.onListen) {
        calls.setMethodCallHandler({});
        return;
    }
    auto host = std::make_shared<Host>(*m_messenger, m_name, std::move(handler));
    calls.setMethodCallHandler([host](MethodCall call) { return ready(answer(*host, call)); });
}

MethodResult EventChannel::answer(Host& host, const MethodCall& call)
{
    if (call.method == u"listen") {
        // A new listen replaces the stream before it, as the app has only one.
        if (host.streaming())
            host.stopStream({});
        host.sink.emplace(EventSink(*host.messenger, host.channel, host.streams));
        MethodResult result = host.handler.onListen(call.arguments, *host.sink);
        if (!result.value())
            host.streams->invalidate();
        return result;
    }
    if (call.method == u"cancel") {
        if (!host.streaming())
            return MethodResult::error(u"error"_qs, u"No active stream to cancel"_qs);
        host.stopStream(call.arguments);
        return MethodResult::success();
    }
    return MethodResult::notImplemented();
}

} // namespace vantoro
