#include "platform/channels/local_messenger_pair.h"

#include "utils/completer.h"

#include <QMetaObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <vector>

namespace vantoro {

class LocalMessengerPair::End final : public QObject, public BinaryMessenger {
public:
    // A sender still waiting when its end goes away hears "nobody answered" rather than
    // waiting forever; so does one that sends again on hearing it.
    ~End() override
    {
        while (!m_waiting.empty()) {
            for (auto& reply : std::exchange(m_waiting, {}))
                reply.complete(std::nullopt);
        }
    }

    void connectTo(End* peer) { m_peer = peer; }

    QCoro::Task<Reply> send(QString channel, QByteArray message) override
    {
        Completer<Reply> reply;
        std::erase_if(m_waiting, [](const Completer<Reply>& waiting) { return waiting.isCompleted(); });
        m_waiting.push_back(reply);
        // A peer that is gone answers nobody.
        deliverLater([peer = m_peer, channel, message, reply]() mutable {
            if (!peer) {
                reply.complete(std::nullopt);
                return;
            }
            peer->handle(channel, message, reply);
        });
        co_return co_await reply.future();
    }

    void setMessageHandler(const QString& channel, Handler handler) override
    {
        if (handler)
            m_handlers.insert(channel, std::move(handler));
        else
            m_handlers.remove(channel);
    }

    // Both ends share the process: an event goes over as it is, never through the codec.
    void sendEvent(const QString& channel, ChannelEvent event) override
    {
        deliverLater([peer = m_peer, channel, event = std::move(event)]() mutable {
            if (peer)
                peer->handleEvent(channel, std::move(event));
        });
    }

    void setEventHandler(const QString& channel, EventHandler handler) override
    {
        // Encoded events sent with `send` still reach the handler, as on any messenger.
        BinaryMessenger::setEventHandler(channel, handler);
        if (handler)
            m_eventHandlers.insert(channel, std::move(handler));
        else
            m_eventHandlers.remove(channel);
    }

private:
    // The peer handles what this end sent on a later turn of the event loop, in the order it was
    // sent; one turn takes whatever was sent before it, so a burst costs one dispatch.
    void deliverLater(std::function<void()> delivery)
    {
        m_outbox.push_back(std::move(delivery));
        postDelivery();
    }

    void postDelivery()
    {
        if (!std::exchange(m_deliveryPosted, true))
            QMetaObject::invokeMethod(this, &End::deliver, Qt::QueuedConnection);
    }

    void deliver()
    {
        m_deliveryPosted = false;
        // One at a time from the queue, the rest posted first: a handler that waits in an event
        // loop of its own still hears what follows, in order. A handler may destroy this end.
        const QPointer<End> self(this);
        for (std::size_t due = m_outbox.size(); self && due > 0 && !m_outbox.empty(); --due) {
            const std::function<void()> next = std::move(m_outbox.front());
            m_outbox.pop_front();
            if (!m_outbox.empty())
                postDelivery();
            next();
        }
        if (self && !m_outbox.empty())
            postDelivery();
    }

    void handle(const QString& channel, QByteArray message, Completer<Reply> reply)
    {
        const auto it = m_handlers.constFind(channel);
        if (it == m_handlers.constEnd()) {
            reply.complete(std::nullopt);
            return;
        }
        // A copy: the handler may replace itself while it runs.
        [](Handler handler, QByteArray bytes, Completer<Reply> done) -> QCoro::Task<void> {
            done.complete(co_await handler(std::move(bytes)));
        }(*it, std::move(message), reply);
    }

    void handleEvent(const QString& channel, ChannelEvent event)
    {
        if (const auto it = m_eventHandlers.constFind(channel); it != m_eventHandlers.constEnd()) {
            // A copy: the handler may remove itself while it runs.
            const EventHandler handler = *it;
            handler(std::move(event));
        } else if (m_handlers.contains(channel)) {
            // Whoever handles the channel's messages without events hears them as the codec has them.
            handle(channel, encodeChannelEvent(event), Completer<Reply>());
        }
    }

    QPointer<End> m_peer;
    QHash<QString, Handler> m_handlers;
    QHash<QString, EventHandler> m_eventHandlers;
    std::vector<Completer<Reply>> m_waiting;
    std::deque<std::function<void()>> m_outbox;
    bool m_deliveryPosted = false;
};

LocalMessengerPair::LocalMessengerPair()
    : m_app(std::make_unique<End>())
    , m_host(std::make_unique<End>())
{
    m_app->connectTo(m_host.get());
    m_host->connectTo(m_app.get());
}

LocalMessengerPair::~LocalMessengerPair() = default;

BinaryMessenger& LocalMessengerPair::appSide()
{
    return *m_app;
}

BinaryMessenger& LocalMessengerPair::hostSide()
{
    return *m_host;
}

} // namespace vantoro
