/*
 * Admits WebSocket connections by path and token, then plays the scripted interview to each one at
 * the pace of the audio it sends. Binary messages feed a tally held per connection, and the tally
 * decides how many script frames are due. Text messages are handled apart from that and can bring
 * a typed question or a cut-off. The counters for sessions and typed questions belong to the
 * server, so their numbers run on across connections.
 */
#include "interview_session_server.h"

#include "interview_audio_tally.h"
#include "interview_session_script.h"

#include <QUrlQuery>
#include <QWebSocket>

#include <nlohmann/json.hpp>

namespace vantoro::sandbox {

namespace {

QString errorFrame(const char* code, const char* message)
{
    return QString::fromStdString(
        nlohmann::ordered_json{{"type", "error"}, {"error", code}, {"message", message}}.dump());
}

} // namespace

InterviewSessionServer::InterviewSessionServer(Tokens tokens, Log log, QObject* parent)
    : QObject(parent)
    , m_server(u"VantoroSandboxSessions"_qs, QWebSocketServer::NonSecureMode)
    , m_tokens(std::move(tokens))
    , m_log(std::move(log))
{
    connect(&m_server, &QWebSocketServer::newConnection, this, &InterviewSessionServer::accept);
}

// Left to the QObject destructor, the child sockets would be deleted only after the member
// m_server was gone.
InterviewSessionServer::~InterviewSessionServer()
{
    // The sessions go before the server whose connections they run on.
    qDeleteAll(findChildren<QWebSocket*>(Qt::FindDirectChildrenOnly));
}

void InterviewSessionServer::accept()
{
    // Takes all waiting connections, since several may be pending by the time the signal is
    // handled.
    while (QWebSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        // Connected before the token check so that a refused socket is deleted too once it has
        // disconnected.
        connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);

        const QUrl url = socket->requestUrl();
        const QUrlQuery query(url);
        const QString token = query.queryItemValue(u"token"_qs, QUrl::FullyDecoded);
        // The service's path carries the session's settings; a node's path what the prepare
        // call passed on of them.
        const bool translating
            = !query.queryItemValue(QString::fromUtf16(kTranslateToKey), QUrl::FullyDecoded).isEmpty();
        const bool onNode = url.path() == QStringView(kEdgePath);
        // Each path accepts only its own token. A refused socket is never added to m_sessions and
        // gets no message handlers.
        if (token != (onNode ? m_tokens.edgeSession : m_tokens.session)) {
            socket->sendTextMessage(errorFrame("unauthorized", "The session token is not valid"));
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
            continue;
        }
        // Sockets deleted since the last connection have left null QPointers behind; they are
        // cleared here so the list does not keep growing.
        m_sessions.removeAll(nullptr);
        m_sessions.append(socket);
        log(u"session started on "_qs + url.path() + (translating ? u" with translations"_qs : QString()));
        connect(socket, &QWebSocket::disconnected, this, [this] { log(u"session closed"_qs); });
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString& text) { receiveText(*socket, text); });
        if (onNode)
            socket->sendTextMessage(u"{\"type\":\"edge_session_ready\"}"_qs);
        // The mutable lambda holds this connection's own state: its session number, taken once on
        // admission, its audio tally and the count of steps already sent.
        connect(socket, &QWebSocket::binaryMessageReceived, socket,
                [this, socket, translating, session = ++m_sessionsStarted, audio = InterviewAudioTally(),
                 stepsSent = std::size_t{0}](const QByteArray& message) mutable {
                    Q_EMIT audioReceived(message);
                    audio.add(message);
                    const std::size_t due = interview_session_script::stepsDue(audio.busiestSourceMs());
                    // One message can make several steps due: 4500 ms of audio sent at once brings
                    // three frames. If no new step is due, nothing is sent.
                    while (stepsSent < due)
                        socket->sendTextMessage(interview_session_script::frame(stepsSent++, translating, session));
                });
    }
}

void InterviewSessionServer::dropSessions()
{
    // Emptying m_sessions first lets the loop run over a list of its own, whatever abort() sets
    // off.
    for (QWebSocket* socket : std::exchange(m_sessions, {})) {
        if (socket) {
            log(u"session dropped"_qs);
            socket->abort();
        }
    }
}

void InterviewSessionServer::receiveText(QWebSocket& socket, const QString& text)
{
    log(u"session message "_qs + text);
    // With exceptions turned off, malformed JSON gives a discarded value, which is not an object
    // and is dropped below.
    const nlohmann::ordered_json message = nlohmann::ordered_json::parse(text.toStdString(), nullptr, false);
    if (!message.is_object())
        return;
    const auto textOf = [&](const char* key) {
        const auto found = message.find(key);
        return found != message.end() && found->is_string() ? QString::fromStdString(found->get<std::string>())
                                                            : QString();
    };
    // A missing key, a value that is not a string and an empty string all count as absent. One
    // message may carry both keys; the question is then answered first.
    if (const QString question = textOf("question"); !question.isEmpty()) {
        for (const QString& frame : interview_session_script::typedQuestionFrames(++m_typedQuestions, question))
            socket.sendTextMessage(frame);
    }
    if (const QString cut = textOf("cut"); !cut.isEmpty())
        socket.sendTextMessage(interview_session_script::cutFrame(cut));
}

void InterviewSessionServer::log(const QString& line) const
{
    // The log is optional, and calling an empty std::function would throw.
    if (m_log)
        m_log(line);
}

} // namespace vantoro::sandbox
