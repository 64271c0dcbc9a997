#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWebSocketServer>

#include <functional>

namespace vantoro::sandbox {

// The sandbox's interview sockets: the service's session path and a processing node's path.
// A connection with the right token hears the scripted interview while it sends audio, with
// translations when it names a target; one without gets the server's error frame and is closed.
class InterviewSessionServer : public QObject {
    Q_OBJECT

public:
    // Where the prepare call sends a session that chose a processing node.
    static constexpr auto kEdgePath = u"/edge/session";

    struct Tokens {
        QString session{}; // the signed-in user's, on the service's path
        QString edgeSession{}; // the processing node's own, from the prepare call
    };

    // One line about a session: its start and close, and each settings message it sent.
    using Log = std::function<void(const QString&)>;

    explicit InterviewSessionServer(Tokens tokens, Log log = {}, QObject* parent = nullptr);
    ~InterviewSessionServer() override;
    InterviewSessionServer(const InterviewSessionServer&) = delete;
    InterviewSessionServer& operator=(const InterviewSessionServer&) = delete;
    InterviewSessionServer(InterviewSessionServer&&) = delete;
    InterviewSessionServer& operator=(InterviewSessionServer&&) = delete;

    // The query item of a session that asks for translations.
    static constexpr auto kTranslateToKey = u"translateTo";

    // Takes connections that arrive elsewhere; it listens on no port of its own.
    [[nodiscard]] QWebSocketServer& server() { return m_server; }

    // Cuts every open session without a closing handshake, as a failing network does, so the
    // app shows its session error.
    void dropSessions();

Q_SIGNALS:
    // Every binary message of an admitted session, as it arrived.
    void audioReceived(const QByteArray& message);

private:
    void accept();
    // Answers typed questions and cut-offs; every text is logged.
    void receiveText(QWebSocket& socket, const QString& text);
    void log(const QString& line) const;

    QWebSocketServer m_server;
    Tokens m_tokens;
    Log m_log;
    QList<QPointer<QWebSocket>> m_sessions;
    int m_typedQuestions = 0;
    std::size_t m_sessionsStarted = 0;
};

} // namespace vantoro::sandbox
