#include "platform/channels/local_messenger_pair.h"

#include "utils/completer.h"

#include <QPointer>
#include <QTimer>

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
        QPointer<End> peer = m_peer;
        // The peer handles the message on a later turn; a peer that is gone answers nobody.
        QTimer::singleShot(0, this, [peer, channel, message, reply]() mutable {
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

private:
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

    QPointer<End> m_peer;
    QHash<QString, Handler> m_handlers;
    std::vector<Completer<Reply>> m_waiting;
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
