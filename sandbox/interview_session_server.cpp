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

InterviewSessionServer::InterviewSessionServer(Tokens tokens, QObject* parent)
    : QObject(parent)
    , m_server(u"VantoroSandboxSessions"_qs, QWebSocketServer::NonSecureMode)
    , m_tokens(std::move(tokens))
{
    connect(&m_server, &QWebSocketServer::newConnection, this, &InterviewSessionServer::accept);
}

InterviewSessionServer::~InterviewSessionServer()
{
    // The sessions go before the server whose connections they run on.
    qDeleteAll(findChildren<QWebSocket*>(Qt::FindDirectChildrenOnly));
}

void InterviewSessionServer::accept()
{
    while (QWebSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);

        const QUrl url = socket->requestUrl();
        const QString token = QUrlQuery(url).queryItemValue(u"token"_qs, QUrl::FullyDecoded);
        const bool onNode = url.path() == QStringView(kEdgePath);
        if (token != (onNode ? m_tokens.edgeSession : m_tokens.session)) {
            socket->sendTextMessage(errorFrame("unauthorized", "The session token is not valid"));
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
            continue;
        }
        if (onNode)
            socket->sendTextMessage(u"{\"type\":\"edge_session_ready\"}"_qs);
        connect(socket, &QWebSocket::binaryMessageReceived, socket,
                [this, socket, audio = InterviewAudioTally(),
                 stepsSent = std::size_t{0}](const QByteArray& message) mutable {
                    Q_EMIT audioReceived(message);
                    audio.add(message);
                    const std::size_t due = interview_session_script::stepsDue(audio.busiestSourceMs());
                    while (stepsSent < due)
                        socket->sendTextMessage(interview_session_script::frame(stepsSent++));
                });
    }
}

} // namespace vantoro::sandbox
