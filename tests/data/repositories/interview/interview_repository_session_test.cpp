/*
 * Checks how an interview session or a relay connection is opened, and what is sent on the way. A
 * session without a usable node id opens its socket on the central service; one with a node id
 * first sends a prepare request over HTTP, then opens the socket address and token from the reply.
 * Relay connections go straight to a paired host and are checked against a certificate pin. Fake
 * HTTP and socket servers record what arrives, and a manual clock drives the relay timeout, so ten
 * seconds pass without waiting. The last test pins the JSON of settings sent during a session.
 */
#include "data/services/api/api_error.h"
#include "data/services/api/socket_client_fixture.h"
#include "interview_repository_fixture.h"
#include "platform/pc_relay/pc_relay_identity.h"
#include "support/test_certificate.h"
#include "support/fake_interview_routes.h"
#include "support/run_task.h"
#include "utils/general_exception.h"

#include <QTcpServer>
#include <QTest>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using test::failureAs;
using test::FakeInterviewRoutes;
using test::FakeSocketServer;
using test::InterviewRepositoryFixture;
using test::Query;
using test::runTask;
using test::ServiceReply;

using Language = InterviewCopilotSessionSpeechLanguage;
using Mode = InterviewCopilotSessionMode;

// Just the id is filled in; these tests look at nothing else of a tier.
SharedInterviewModelTier tier(const char16_t* id)
{
    return std::make_shared<const InterviewModelTier>(InterviewModelTier{.id = QString::fromUtf16(id)});
}

// Resume, job description, translation and node are left unset, so the expected queries show that
// their keys are omitted instead of sent empty.
InterviewCopilotSessionSettings basicSettings(Mode mode)
{
    return InterviewCopilotSessionSettings{
        .mode = mode,
        .speechLanguage = Language::cnMandarin,
        .modelTier = tier(u"speed"),
        .knowledgeBaseEnabled = false,
        .silenceTimeout = 2000,
    };
}

// Every optional setting chosen, processing node included.
InterviewCopilotSessionSettings fullSettings(Mode mode, QString edgeNodeId)
{
    // The node id decides the route: "sh-1" goes through the prepare request, while "   " counts
    // as no node and stays central.
    return InterviewCopilotSessionSettings{
        .resume = Thread{.id = u"12"_qs, .title = u"Backend"_qs},
        .jdAttachment = InterviewJdAttachment{.attemptId = 77, .title = u"Platform engineer"_qs},
        .mode = mode,
        .speechLanguage = Language::cnCantonese,
        .modelTier = tier(u"pro"),
        .knowledgeBaseEnabled = true,
        .silenceTimeout = 800,
        .translateTo = Language::usEnglish,
        .selectedEdgeNodeId = std::move(edgeNodeId),
        .selectedEdgeRegion = u"cn-shanghai"_qs,
    };
}

// The repository whose service is the socket server, so the central session socket lands there.
struct CentralFixture : test::SocketClientFixture {
    // The base fixture is built before these members, so its client and clock already exist; the
    // service must in turn precede the repository.
    InterviewApiImpl service{client};
    InterviewRepositoryImpl repository{service, api.clock};
};

TEST(InterviewSessionTest, CentralSocketCarriesTheSettingsInOrderThenTheToken)
{
    struct Row {
        const char* name;
        InterviewCopilotSessionSettings settings;
        Query query;
    };
    // The queries are compared as ordered lists, so the position of each key counts. The
    // audio_protocol key appears just for a double stream. In the last row the blank node id also
    // holds back the region, although one is set.
    const Row rows[] = {
        {"single stream",
         basicSettings(Mode::singleStream),
         {{u"type"_qs, u"zh-CN"_qs},
          {u"mode"_qs, u"singleStream"_qs},
          {u"model_tier"_qs, u"speed"_qs},
          {u"silenceTimeout"_qs, u"2000"_qs},
          {u"knowledgeBase"_qs, u"false"_qs},
          {u"token"_qs, u"tok-123"_qs}}},
        {"double stream announces framed audio",
         basicSettings(Mode::doubleStream),
         {{u"type"_qs, u"zh-CN"_qs},
          {u"mode"_qs, u"doubleStream"_qs},
          {u"model_tier"_qs, u"speed"_qs},
          {u"silenceTimeout"_qs, u"2000"_qs},
          {u"knowledgeBase"_qs, u"false"_qs},
          {u"audio_protocol"_qs, u"framed-v1"_qs},
          {u"token"_qs, u"tok-123"_qs}}},
        {"a blank node id stays central and keeps the node to itself",
         fullSettings(Mode::singleStream, u"   "_qs),
         {{u"resume_id"_qs, u"12"_qs},
          {u"type"_qs, u"zh-HK"_qs},
          {u"mode"_qs, u"singleStream"_qs},
          {u"model_tier"_qs, u"pro"_qs},
          {u"silenceTimeout"_qs, u"800"_qs},
          {u"knowledgeBase"_qs, u"true"_qs},
          {u"translateTo"_qs, u"en-US"_qs},
          {u"jd_attempt_id"_qs, u"77"_qs},
          {u"token"_qs, u"tok-123"_qs}}},
    };
    for (const Row& row : rows) {
        // Each row gets its own server, so the single handshake counted below belongs to that row.
        CentralFixture f;
        const auto socket = runTask(f.repository.startInterviewCopilotSession(row.settings));
        ASSERT_TRUE(socket.ok()) << row.name << ": " << test::describeOutcome(socket);

        // This must be asserted before front(), which needs a recorded handshake.
        ASSERT_EQ(f.sockets.handshakes().size(), 1U) << row.name;
        const auto& handshake = f.sockets.handshakes().front();
        EXPECT_EQ(handshake.path, u"/api/interview/session/v2"_qs) << row.name;
        EXPECT_EQ(handshake.query, row.query) << row.name;
        EXPECT_EQ(handshake.header("X-App-Biz"), QByteArray("interview")) << row.name;
    }
}

TEST(InterviewSessionTest, NodeSessionIsPreparedWithTheSettingsAndOpenedWithOnlyTheNodeToken)
{
    InterviewRepositoryFixture f;
    FakeSocketServer sockets;
    // The node address already has a path and a query of its own, to show that adding the token
    // extends the query and doesn't replace it.
    QUrl node = sockets.baseUrl();
    node.setPath(u"/edge/session"_qs);
    node.setQuery(u"node=sh-1"_qs);
    const FakeInterviewRoutes routes{.edgeSocketUrl = node, .edgeSessionToken = u"node-token"_qs};
    routes.installOn(f.api.service);

    // A real node id together with a double stream covers the edge keys and the audio protocol in
    // one request.
    const auto socket
        = runTask(f.repository.startInterviewCopilotSession(fullSettings(Mode::doubleStream, u"sh-1"_qs)));
    ASSERT_TRUE(socket.ok()) << test::describeOutcome(socket);

    const auto requests = f.api.service.requests().all();
    ASSERT_EQ(requests.size(), 1U);
    const auto& prepare = requests.front();
    EXPECT_EQ(prepare.method, "POST");
    EXPECT_EQ(prepare.path, "/api/interview/session/edge_prepare");
    // The settings keep the order of the central socket's query, with the two edge keys placed
    // before audio_protocol. There is no token among them, because this request carries it in the
    // authorization header.
    EXPECT_EQ(test::queryOf(prepare),
              (Query{{u"resume_id"_qs, u"12"_qs},
                     {u"type"_qs, u"zh-HK"_qs},
                     {u"mode"_qs, u"doubleStream"_qs},
                     {u"model_tier"_qs, u"pro"_qs},
                     {u"silenceTimeout"_qs, u"800"_qs},
                     {u"knowledgeBase"_qs, u"true"_qs},
                     {u"translateTo"_qs, u"en-US"_qs},
                     {u"jd_attempt_id"_qs, u"77"_qs},
                     {u"edge_node_id"_qs, u"sh-1"_qs},
                     {u"edge_region"_qs, u"cn-shanghai"_qs},
                     {u"audio_protocol"_qs, u"framed-v1"_qs}}));
    // The settings name no answer instruction, yet the key is still sent with empty text.
    EXPECT_EQ(prepare.body, R"({"default_answer_instruction":""})");
    EXPECT_EQ(prepare.header("authorization"), "Bearer tok-123");

    ASSERT_EQ(sockets.handshakes().size(), 1U);
    const auto& handshake = sockets.handshakes().front();
    EXPECT_EQ(handshake.path, u"/edge/session"_qs);
    // The address keeps what the service put in it (the fake names the translation target
    // there); the app adds only the node's token.
    EXPECT_EQ(handshake.query, (Query{{u"node"_qs, u"sh-1"_qs},
                                      {u"translateTo"_qs, u"en-US"_qs},
                                      {u"token"_qs, u"node-token"_qs}}));
    // The user's own token stays with the central service; the node gets just the token issued for
    // this session.
    EXPECT_TRUE(handshake.header("authorization").isEmpty());
}

TEST(InterviewSessionTest, AFailedPreparationOpensNoSocket)
{
    FakeSocketServer sockets;
    // The "no token" row hands out this working address, so a socket opened in spite of the
    // missing token would be recorded here.
    const std::string socketUrl = sockets.baseUrl().toString().toStdString();
    ServiceReply refused;
    refused.status = 503;
    refused.body = R"({"code":503,"msg":"busy"})";
    struct Row {
        const char* name;
        ServiceReply reply;
        const char* formatMessage; // null: the service's failure comes back as it is
    };
    // A 503 passes through as an ApiError. A reply that arrives but lacks the token, the address
    // or both becomes a FormatException, and an address made of spaces counts as missing.
    const Row rows[] = {
        {"service failure", refused, nullptr},
        {"no token", ServiceReply::envelope({{"edge_ws_url", socketUrl}, {"edge_session_token", ""}}),
         "Edge prepare response is missing WebSocket credentials"},
        {"blank address", ServiceReply::envelope({{"edge_ws_url", "  "}, {"edge_session_token", "t"}}),
         "Edge prepare response is missing WebSocket credentials"},
        {"neither", ServiceReply::envelope(nlohmann::ordered_json::object()),
         "Edge prepare response is missing WebSocket credentials"},
    };
    for (const Row& row : rows) {
        InterviewRepositoryFixture f;
        f.api.service.route("POST", "/api/interview/session/edge_prepare", row.reply);
        const auto socket
            = runTask(f.repository.startInterviewCopilotSession(fullSettings(Mode::singleStream, u"sh-1"_qs)));
        if (row.formatMessage) {
            // The two kinds of failure are different types, so each branch casts to its own before
            // reading the message or the status.
            const auto* failure = failureAs<FormatException>(socket);
            ASSERT_TRUE(failure) << row.name << ": " << test::describeOutcome(socket);
            EXPECT_EQ(failure->message(), QString::fromUtf8(row.formatMessage)) << row.name;
        } else {
            const auto* failure = failureAs<ApiError>(socket);
            ASSERT_TRUE(failure) << row.name << ": " << test::describeOutcome(socket);
            EXPECT_EQ(failure->httpStatusCode(), 503) << row.name;
        }
        EXPECT_TRUE(sockets.handshakes().empty()) << row.name;
    }
}

TEST(InterviewSessionTest, WithoutAModelTierNothingIsSent)
{
    InterviewRepositoryFixture f;
    FakeSocketServer sockets;
    // The routes and the socket server would both work, so the missing tier is the one thing that
    // can stop the session.
    FakeInterviewRoutes{.edgeSocketUrl = sockets.baseUrl()}.installOn(f.api.service);
    InterviewCopilotSessionSettings settings = fullSettings(Mode::singleStream, u"sh-1"_qs);
    // A null pointer stands for a tier that hasn't been loaded. It has to be caught before the
    // prepare request, as the zero request count below shows.
    settings.modelTier = nullptr;

    const auto socket = runTask(f.repository.startInterviewCopilotSession(settings));

    const auto* failure = failureAs<GeneralException>(socket);
    ASSERT_TRUE(failure) << test::describeOutcome(socket);
    EXPECT_EQ(failure->message(), u"Interview model tier has not been loaded"_qs);
    EXPECT_EQ(f.api.service.requests().size(), 0U);
    EXPECT_TRUE(sockets.handshakes().empty());
}

// Starts a relay connection and keeps its outcome for the test to look at.
QCoro::Task<void> keepOutcome(QCoro::Task<Result<std::unique_ptr<WebSocketChannel>>> connecting,
                              std::optional<Result<std::unique_ptr<WebSocketChannel>>>* outcome)
{
    // The optional stays empty while the connection is pending, which lets a test tell "not
    // finished" from "failed". It must outlive this coroutine, which writes through the pointer
    // after resuming.
    outcome->emplace(co_await std::move(connecting));
}

// The default pin belongs to the shared test certificate, so a caller passes a pin just to cause a
// mismatch.
PcRelayPairingInfo relayAt(int port, QString pin = pcRelayCertificatePin(test::TestCertificate::instance().certificate))
{
    return {.host = u"127.0.0.1"_qs,
            .port = port,
            .protocolVersion = 1,
            .purpose = PcRelayWirePurpose::interview,
            .token = u"token"_qs,
            .certificatePin = std::move(pin)};
}

TEST(PcRelayTest, OpensAPinnedSocketAtTheRelaysRootWithoutTheSecrets)
{
    InterviewRepositoryFixture f;
    // The connection succeeds because the pin from relayAt matches the certificate this TLS server
    // presents.
    FakeSocketServer relay(QWebSocketServer::SecureMode);
    const auto channel = runTask(f.repository.connectToPc(relayAt(relay.baseUrl().port())));
    ASSERT_TRUE(channel.ok()) << test::describeOutcome(channel);

    channel.value()->sendText(u"hello relay"_qs);
    // Sending is asynchronous, so the event loop has to run until the text reaches the server, for
    // at most five seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !relay.receivedTexts().isEmpty(); }, 5000));
    EXPECT_EQ(relay.receivedTexts(), QStringList{u"hello relay"_qs});
    const auto& handshake = relay.handshakes().front();
    // The pairing data holds a token and a pin, but neither may show up in the address, and the
    // headers used for the central service are absent too.
    EXPECT_EQ(handshake.path, u"/"_qs);
    EXPECT_TRUE(handshake.query.isEmpty());
    EXPECT_TRUE(handshake.header("X-App-Biz").isEmpty());
    EXPECT_TRUE(handshake.header("authorization").isEmpty());
    // A timer left here would mean the connection timeout was still running after success.
    EXPECT_EQ(f.api.clock.pendingTimers(), 0);
}

TEST(PcRelayTest, ARelayWithAnotherCertificateOrWithoutTlsIsRefusedBeforeTheHandshake)
{
    InterviewRepositoryFixture f;
    FakeSocketServer pinnedElsewhere(QWebSocketServer::SecureMode);
    FakeSocketServer plain;
    // A plain server reads the TLS greeting as an unfinished request head until it gives up.
    plain.server().setHandshakeTimeout(std::chrono::milliseconds(50));
    // Each case breaks one condition: the first server speaks TLS but the expected pin is 43
    // letters "A", and the second has the right pin but no TLS.
    for (const PcRelayPairingInfo& info : {relayAt(pinnedElsewhere.baseUrl().port(), QString(43, u'A')),
                                           relayAt(plain.baseUrl().port())}) {
        const auto channel = runTask(f.repository.connectToPc(info));
        const auto* failure = failureAs<GeneralException>(channel);
        ASSERT_TRUE(failure) << test::describeOutcome(channel);
        EXPECT_TRUE(failure->message().startsWith(u"Failed to connect to PC: "_qs)) << failure->message().toStdString();
    }
    // The refusal has to come before the WebSocket handshake, so neither server may have recorded
    // one.
    EXPECT_TRUE(pinnedElsewhere.handshakes().empty());
    EXPECT_TRUE(plain.handshakes().empty());
}

TEST(PcRelayTest, ARefusedConnectionFailsWithoutWaiting)
{
    InterviewRepositoryFixture f;
    quint16 closedPort = 0;
    {
        // Listening without a port number makes the system choose a free one. The probe closes at
        // the end of this block, which leaves a port with nothing listening on it.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    const auto channel = runTask(f.repository.connectToPc(relayAt(closedPort)));

    const auto* failure = failureAs<GeneralException>(channel);
    ASSERT_TRUE(failure) << test::describeOutcome(channel);
    EXPECT_TRUE(failure->message().startsWith(u"Failed to connect to PC: "_qs)) << failure->message().toStdString();
    // The manual clock hasn't moved, so the failure came from the refusal itself and not from the
    // timeout, whose timer must also be gone.
    EXPECT_EQ(f.api.clock.elapsedMs(), 0);
    EXPECT_EQ(f.api.clock.pendingTimers(), 0);
}

TEST(PcRelayTest, ARelayThatNeverAnswersFailsAfterTenSeconds)
{
    InterviewRepositoryFixture f;
    QTcpServer silent; // accepts the connection and never answers the handshake
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    std::optional<Result<std::unique_ptr<WebSocketChannel>>> outcome;
    // The call is started without runTask, which would wait for an outcome that can't arrive until
    // the clock is advanced below.
    auto connecting = keepOutcome(f.repository.connectToPc(relayAt(silent.serverPort())), &outcome);
    // Waiting for the TCP connection first makes sure the later failure is due to an unanswered
    // handshake and not to a connection that was never made.
    ASSERT_TRUE(QTest::qWaitFor([&] { return silent.hasPendingConnections(); }, 5000));

    // One millisecond short of the limit the call must still be pending. Events are processed
    // before the check so that an early failure would have had a chance to arrive.
    f.api.clock.advance(9999ms);
    QCoreApplication::processEvents();
    EXPECT_FALSE(outcome.has_value());

    // This brings the total to 10000 ms, where the timeout fires. The outcome is then awaited in
    // real time, because it's delivered through the event loop.
    f.api.clock.advance(1ms);
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 5000));
    const auto* failure = failureAs<GeneralException>(*outcome);
    ASSERT_TRUE(failure) << test::describeOutcome(*outcome);
    EXPECT_TRUE(failure->message().startsWith(u"Failed to connect to PC: "_qs)) << failure->message().toStdString();
}

TEST(InSessionSettingsTest, EveryMessageCarriesAllFiveKeysInOrder)
{
    struct Row {
        InterviewCopilotInSessionSettings settings;
        const char* json;
    };
    // A message always has the same five keys. Unset texts are sent as empty strings, and an unset
    // knowledge base is null, which differs from an explicit false. The comparison is on the text
    // itself, so key order and the escaping of quotes count too.
    const Row rows[] = {
        {{}, R"({"question":"","cut":"","model_tier":"","knowledge_base":null,"answer_instruction":""})"},
        {{.question = u"说说 \"Raft\""_qs},
         R"({"question":"说说 \"Raft\"","cut":"","model_tier":"","knowledge_base":null,"answer_instruction":""})"},
        {{.cut = u"q-7"_qs},
         R"({"question":"","cut":"q-7","model_tier":"","knowledge_base":null,"answer_instruction":""})"},
        {{.modelTier = u"pro"_qs},
         R"({"question":"","cut":"","model_tier":"pro","knowledge_base":null,"answer_instruction":""})"},
        {{.knowledgeBase = false},
         R"({"question":"","cut":"","model_tier":"","knowledge_base":false,"answer_instruction":""})"},
        {{.knowledgeBase = true, .answerInstruction = u"Answer in STAR form"_qs},
         R"({"question":"","cut":"","model_tier":"","knowledge_base":true,"answer_instruction":"Answer in STAR form"})"},
    };
    // Encoding returns its text directly and needs no route or reply, so one fixture serves all
    // the rows.
    InterviewRepositoryFixture f;
    for (const Row& row : rows)
        EXPECT_EQ(f.repository.encodeInterviewCopilotInSessionSettings(row.settings), QString::fromUtf8(row.json));
}

} // namespace
} // namespace vantoro
