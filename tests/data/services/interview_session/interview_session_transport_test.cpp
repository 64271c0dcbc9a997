/*
 * Runs InterviewSessionTransport over a real loopback socket and checks both directions: server
 * frames become typed events, while settings, diagnostics and audio go out as frames.
 * SessionFixture opens the socket, gives it to a new transport and, once listen() is called,
 * gathers the events in a list. A test has to call open() first, since the transport is null until
 * then. Several tests send frames before listening and count on them being kept. Message ids
 * depend on earlier frames of the same transport, so frame order matters. The last tests show how
 * closing from either side, or dropping the transport, ends the events or a pending close.
 */
#include "data/services/interview_session/interview_session_transport.h"
#include "domain/models/interview/interview_printers.h"
#include "support/fake_socket_server.h"
#include "support/run_task.h"

#include <QTest>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <ostream>

namespace vantoro {

// GoogleTest shows events by these instead of their bytes.
void PrintTo(const InterviewSessionReadyEvent&, std::ostream* out)
{
    *out << "ready";
}

// GoogleTest finds these overloads by argument-dependent lookup, so they stand in the events' own
// namespace and not in the unnamed one below.
void PrintTo(const InterviewSessionIgnoredEvent&, std::ostream* out)
{
    *out << "ignored";
}

void PrintTo(const InterviewSessionMessageEvent& event, std::ostream* out)
{
    *out << "message " << event.message.toString().toStdString();
}

// The code is quoted so that blanks in it, as in " E42 ", can be seen, and so that an empty code
// differs from none.
void PrintTo(const InterviewSessionTransportErrorEvent& event, std::ostream* out)
{
    *out << "error \"" << event.message.toStdString() << "\" code "
         << (event.errorCode ? '"' + event.errorCode->toStdString() + '"' : std::string("none"));
}

namespace {

using test::FakeSocketServer;
using test::runTask;
using Event = InterviewSessionTransportEvent;
using Message = InterviewCopilotMessage;
using Settings = InterviewCopilotInSessionSettings;

// An upper limit, not a fixed delay: qWaitFor returns as soon as its condition holds.
constexpr int kWaitMs = 5000;

Event message(Message value)
{
    return InterviewSessionMessageEvent{.message = std::move(value)};
}

Event error(const QString& text, std::optional<QString> errorCode = std::nullopt)
{
    return InterviewSessionTransportErrorEvent{.message = text, .errorCode = std::move(errorCode)};
}

// The event for a frame that cannot be read: the format error's message behind a fixed prefix, and
// no error code.
Event failedToProcess(const QString& formatMessage)
{
    return error(u"Failed to process data: FormatException: "_qs + formatMessage);
}

// A transport over a real loopback socket, with the events it gave and the settings its
// encoder was asked for.
struct SessionFixture {
    FakeSocketServer server;
    // Declared ahead of the transport, whose encoder appends to it, so it is destroyed later.
    QList<Settings> encoded;
    std::unique_ptr<InterviewSessionTransport> transport;
    QList<Event> events;
    bool ended = false;
    // Declared last and so destroyed first, before the list and the flag that its callbacks write
    // to.
    StreamSubscription subscription;

    // Like the session's own socket, the transport is built once the socket is open.
    [[nodiscard]] bool open()
    {
        auto channel = std::make_unique<WebSocketChannel>(std::unique_ptr<QWebSocket, DeleteLater>(new QWebSocket));
        QWebSocket& socket = channel->socket();
        socket.open(server.baseUrl());
        // Waits for both ends. The server must have counted the handshake too, because tests send
        // from its side right after open().
        const bool opened = QTest::qWaitFor(
            [&] { return socket.state() == QAbstractSocket::ConnectedState && server.handshakes().size() == 1; },
            kWaitMs);
        // Built even if the wait ran out; the returned flag tells the test to stop. The encoder
        // records the settings and returns "settings:" plus the question, so settings without a
        // question give just "settings:".
        transport = std::make_unique<InterviewSessionTransport>(std::move(channel), [this](const Settings& settings) {
            encoded.append(settings);
            return u"settings:"_qs + settings.question;
        });
        return opened;
    }

    void listen()
    {
        // The callbacks hold a pointer to this fixture, so it must stay where it is while the
        // subscription lives.
        subscription = transport->events().listen({
            .onData = [this](const Event& event) { events.append(event); },
            .onDone = [this] { ended = true; },
        });
    }

    [[nodiscard]] bool waitForEvents(qsizetype count)
    {
        // More events than asked for also end the wait, so tests compare the whole list
        // afterwards.
        return QTest::qWaitFor([&] { return events.size() >= count; }, kWaitMs);
    }
};

QString text(const char* json)
{
    return QString::fromUtf8(json);
}

// A frame of a known type is read by that type; others are read as an envelope with code, msg and
// data. The code has to be a number, and its fraction is cut off. 0 means success, and another
// code gives an error made of msg and the code: 2.9 with "busy" gives "busy(2)", and 5 with a null
// msg gives "(5)".
TEST(InterviewSessionTransportTest, EachServerFrameBecomesOneEvent)
{
    struct Case {
        const char* name;
        // Holds either text or bytes. A binary frame is an error even when its bytes are a valid
        // envelope.
        WebSocketMessage frame;
        Event expected;
    };
    // Text is trimmed, and a string that is itself JSON with a transcript is unpacked, so the
    // nested " hi " and " 嗨 " become text and translation. A translation given next to it wins
    // over the nested one, and microphone text drops its translation. A transcript's id is made of
    // session, channel and a running number, as in edge-asr-12-system-1, with "session" where no
    // session id came. Error codes keep their blanks even where the shown message is trimmed.
    const Case cases[] = {
        {"session ready", text(R"({"type":"edge_session_ready","session_id":12})"), InterviewSessionReadyEvent{}},
        {"error with message and code", text(R"({"type":"error","message":" Quota exceeded ","error":"quota"})"),
         error(u"Quota exceeded"_qs, u"quota"_qs)},
        {"error without message or code", text(R"({"type":"error"})"), error(u"WebSocket error"_qs)},
        {"error with a blank message shows the trimmed code",
         text(R"({"type":"error","message":"   ","error":" E42 "})"), error(u"E42"_qs, u" E42 "_qs)},
        {"error with a numeric code", text(R"({"type":"error","error":429})"), error(u"429"_qs, u"429"_qs)},
        {"system transcript with translation",
         text(
             R"({"type":"asr_transcript","channel":"system","text":" Tell me ","translation":" 告诉我 ","session_id":12})"),
         message({.id = u"edge-asr-12-system-1"_qs, .sound = u"Tell me"_qs, .soundTranslation = u"告诉我"_qs})},
        {"microphone transcript drops its translation",
         text(R"({"type":"asr_transcript","channel":" Microphone","text":"I built it","translation":"我做的"})"),
         message({.id = u"edge-asr-session-microphone-1"_qs, .microphone = u"I built it"_qs})},
        {"transcript nested as JSON text",
         text(R"({"type":"asr_transcript","text":"{\"transcript\":\" hi \",\"translation\":\" 嗨 \"}"})"),
         message({.id = u"edge-asr-session-system-1"_qs, .sound = u"hi"_qs, .soundTranslation = u"嗨"_qs})},
        {"blank transcript", text(R"({"type":"asr_transcript","channel":"system","text":"  "})"),
         InterviewSessionIgnoredEvent{}},
        {"envelope with every field",
         text(R"({"code":0,"msg":"ok","data":{"id":" m1 ","question":" Q? ","question_translation":" 问？ ",)"
              R"("sound":" s ","sound_translation":" 声 ","microphone":" mic ","answer":" **A** "}})"),
         message({.id = u"m1"_qs,
                  .question = u"Q?"_qs,
                  .answer = u"**A**"_qs,
                  .sound = u"s"_qs,
                  .microphone = u"mic"_qs,
                  .soundTranslation = u"声"_qs,
                  .questionTranslation = u"问？"_qs})},
        {"values that are not text read as their text",
         text(R"({"code":0,"data":{"id":7,"answer":4.5,"sound":true,"microphone":null}})"),
         message({.id = u"7"_qs, .answer = u"4.5"_qs, .sound = u"true"_qs})},
        {"question nested as JSON text",
         text(R"({"code":0,"data":{"id":"q","question":"{\"transcript\":\"Why?\",\"translation\":\"为什么？\"}"}})"),
         message({.id = u"q"_qs, .question = u"Why?"_qs, .questionTranslation = u"为什么？"_qs})},
        {"a given question translation wins over the nested one",
         text(R"({"code":0,"data":{"id":"q","question":"{\"transcript\":\"Why?\",\"translation\":\"nested\"}",)"
              R"("question_translation":"given"}})"),
         message({.id = u"q"_qs, .question = u"Why?"_qs, .questionTranslation = u"given"_qs})},
        {"nested microphone text drops its translation",
         text(R"({"code":0,"data":{"id":"q","microphone":"{\"transcript\":\"mine\",\"translation\":\"我的\"}"}})"),
         message({.id = u"q"_qs, .microphone = u"mine"_qs})},
        {"braced text that is not JSON stays as it is", text(R"({"code":0,"data":{"id":"q","sound":"{not json}"}})"),
         message({.id = u"q"_qs, .sound = u"{not json}"_qs})},
        {"braced JSON without transcript keys stays as it is",
         text(R"({"code":0,"data":{"id":"q","sound":"{\"a\":1}"}})"),
         message({.id = u"q"_qs, .sound = u"{\"a\":1}"_qs})},
        {"data with only an id", text(R"({"code":0,"data":{"id":"m1"}})"), InterviewSessionIgnoredEvent{}},
        {"blank message id", text(R"({"code":0,"data":{"id":"  ","answer":"A"}})"),
         failedToProcess(u"Server response message id is missing"_qs)},
        {"no data", text(R"({"code":0,"msg":"ok"})"), error(u"Failed to get data"_qs)},
        {"null data", text(R"({"code":0,"data":null})"), error(u"Failed to get data"_qs)},
        {"data that is a list", text(R"({"code":0,"data":[{"id":"m1"}]})"),
         failedToProcess(u"Server response data is not an object"_qs)},
        {"failure code with null msg", text(R"({"code":5,"msg":null})"), error(u"(5)"_qs)},
        {"fractional code is truncated", text(R"({"code":2.9,"msg":"busy"})"), error(u"busy(2)"_qs)},
        {"code as text", text(R"({"code":"0","data":{"id":"m1","answer":"A"}})"),
         failedToProcess(u"Server response code is missing"_qs)},
        {"unknown type read as an envelope", text(R"({"type":"pong","code":0,"data":{"id":"m2","answer":"A"}})"),
         message({.id = u"m2"_qs, .answer = u"A"_qs})},
        {"unknown type without code", text(R"({"type":"heartbeat"})"),
         failedToProcess(u"Server response code is missing"_qs)},
        {"JSON that is not an object", text("[1,2]"), failedToProcess(u"Server response is not an object"_qs)},
        {"malformed JSON", text(R"({"code":0,)"), failedToProcess(u"Server response is not JSON"_qs)},
        {"transcript text that is an array has no text",
         text(R"({"type":"asr_transcript","text":[["Tell"],{"me":1}],"translation":["告诉我"]})"),
         InterviewSessionIgnoredEvent{}},
        {"message id that is an object is missing", text(R"({"code":0,"data":{"id":{"v":1},"answer":"A"}})"),
         failedToProcess(u"Server response message id is missing"_qs)},
        {"binary frame", QByteArray(R"({"code":0,"data":{"id":"m1","answer":"A"}})"),
         failedToProcess(u"Server response is not text"_qs)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new transport for each case restarts the running number, which is why the transcript
        // ids here end in 1.
        SessionFixture f;
        ASSERT_TRUE(f.open());
        if (const QString* frame = std::get_if<QString>(&c.frame))
            f.server.sendText(*frame);
        else
            f.server.sendBinary(std::get<QByteArray>(c.frame));
        // Listening starts after the frame was sent, so the frame must wait for its listener.
        f.listen();
        ASSERT_TRUE(f.waitForEvents(1));
        EXPECT_EQ(f.events, QList<Event>{c.expected});
    }
}

TEST(InterviewSessionTransportTest, AHostileFrameIsAnErrorEventAndTheSessionReadsOn)
{
    SessionFixture f;
    ASSERT_TRUE(f.open());
    // The brackets balance and the JSON is well formed, so depth alone gets this frame refused:
    // 15'000 arrays against a limit of 64 levels.
    f.server.sendText(u"{\"type\":\"asr_transcript\",\"text\":"_qs + QString(15'000, u'[') + QString(15'000, u']')
                      + u'}');
    f.server.sendText(text(R"({"type":"asr_transcript","channel":"system","session_id":1,"text":"Still here"})"));
    f.listen();
    ASSERT_TRUE(f.waitForEvents(2));

    // The transcript still gets number 1, as the refused frame before it used up none.
    EXPECT_EQ(f.events, (QList<Event>{failedToProcess(u"Server response nests arrays and objects deeper than 64 levels"_qs),
                                      message({.id = u"edge-asr-1-system-1"_qs, .sound = u"Still here"_qs})}));
    EXPECT_FALSE(f.ended);
}

TEST(InterviewSessionTransportTest, PartialTranscriptsShareAnIdUntilTheirFinalFrame)
{
    // One number runs across the channels, and a channel keeps its id until a final frame. System
    // takes 1 and microphone 2. The third frame keeps edge-asr-12-system-1 although it says
    // session 99, since the id was set when the utterance opened. After that final frame, 12.7 is
    // cut to 12 and system takes 3. Interviewer takes 4 without a session, and "abc" is no number,
    // so the last frame gets "session" and 5. Channel names are trimmed and lower-cased first.
    const char* frames[] = {
        R"({"type":"asr_transcript","channel":"SYSTEM ","session_id":12,"text":"Tell"})",
        R"({"type":"asr_transcript","channel":"microphone","session_id":"12","text":"Hi"})",
        R"({"type":"asr_transcript","channel":"system","session_id":99,"text":"Tell me","final":true})",
        R"({"type":"asr_transcript","channel":"system","session_id":12.7,"text":"Next"})",
        R"({"type":"asr_transcript","channel":"interviewer","text":""})",
        R"({"type":"asr_transcript","channel":"Interviewer","session_id":3,"text":"So"})",
        R"({"type":"asr_transcript","channel":"microphone","text":"Done","final":"true"})",
        R"({"type":"asr_transcript","channel":"microphone","text":"Again","final":true})",
        R"({"type":"asr_transcript","channel":"microphone","session_id":"abc","text":"New"})",
    };
    SessionFixture f;
    ASSERT_TRUE(f.open());
    for (const char* frame : frames)
        f.server.sendText(text(frame));
    f.listen();
    ASSERT_TRUE(f.waitForEvents(std::size(frames)));

    // Text from the interviewer channel lands in sound, like the system's; the microphone has a
    // field of its own.
    const QList<Event> expected{
        message({.id = u"edge-asr-12-system-1"_qs, .sound = u"Tell"_qs}),
        message({.id = u"edge-asr-12-microphone-2"_qs, .microphone = u"Hi"_qs}),
        // The final frame keeps the id; the next one on its channel starts a new message.
        message({.id = u"edge-asr-12-system-1"_qs, .sound = u"Tell me"_qs}),
        message({.id = u"edge-asr-12-system-3"_qs, .sound = u"Next"_qs}),
        // An empty frame shows nothing but still opens an utterance.
        InterviewSessionIgnoredEvent{},
        message({.id = u"edge-asr-session-interviewer-4"_qs, .sound = u"So"_qs}),
        // Only the boolean true is final.
        message({.id = u"edge-asr-12-microphone-2"_qs, .microphone = u"Done"_qs}),
        message({.id = u"edge-asr-12-microphone-2"_qs, .microphone = u"Again"_qs}),
        message({.id = u"edge-asr-session-microphone-5"_qs, .microphone = u"New"_qs}),
    };
    EXPECT_EQ(f.events, expected);
}

TEST(InterviewSessionTransportTest, SettingsDiagnosticsAndAudioReachTheServerAsSent)
{
    SessionFixture f;
    ASSERT_TRUE(f.open());
    const Settings question{.question = u"介绍一下你自己"_qs};
    const Settings knowledgeBaseOff{.knowledgeBase = false};
    Json diagnostics = Json::object();
    // The expected text below lists these keys in the order they are added here, so reordering
    // these lines would break the comparison.
    diagnostics["client_session_id"] = "c-1";
    diagnostics["audio_chunk_count"] = 3;
    diagnostics["last_chunk_age_ms"] = -1;
    diagnostics["is_recording"] = true;
    diagnostics["ws_state"] = "open";
    // Zero bytes and bytes that are not valid UTF-8 would not survive being handled as text.
    const QByteArray audio = QByteArray::fromHex("0001fffe7f80") + QByteArray(4096, '\x11');

    // Each send returns whether the data was taken; empty audio is turned down.
    EXPECT_TRUE(f.transport->sendSettings(question));
    EXPECT_FALSE(f.transport->sendAudio({}));
    EXPECT_TRUE(f.transport->sendAudio(audio));
    EXPECT_TRUE(f.transport->sendDiagnostics(diagnostics));
    EXPECT_TRUE(f.transport->sendSettings(knowledgeBaseOff));

    // Frames arrive later than the sends return, so the test waits for three texts and at least
    // one binary frame. The server lists the two kinds apart, so their order relative to each
    // other is not checked.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return f.server.receivedTexts().size() == 3 && !f.server.receivedBinaries().isEmpty(); }, kWaitMs));
    // The encoder sees settings alone. Diagnostics go round it and are wrapped in an object under
    // "diagnostics".
    EXPECT_EQ(f.encoded, (QList<Settings>{question, knowledgeBaseOff}));
    EXPECT_EQ(f.server.receivedTexts(),
              (QStringList{
                  u"settings:介绍一下你自己"_qs,
                  uR"({"diagnostics":{"client_session_id":"c-1","audio_chunk_count":3,"last_chunk_age_ms":-1,)"
                  uR"("is_recording":true,"ws_state":"open"}})"_qs,
                  u"settings:"_qs,
              }));
    // The empty array never went out: the one binary frame is the audio.
    EXPECT_EQ(f.server.receivedBinaries(), QList<QByteArray>{audio});
}

TEST(InterviewSessionTransportTest, CloseEndsTheEventsAndLaterSendsFail)
{
    SessionFixture f;
    ASSERT_TRUE(f.open());
    f.listen();

    runTask(f.transport->close());

    // The end of the events and the server's notice of the close may come at different moments, so
    // each has its own wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.ended; }, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.server.closedConnections() == 1; }, kWaitMs));
    // After the close a send returns false rather than failing loudly.
    EXPECT_FALSE(f.transport->sendSettings({.cut = u"m1"_qs}));
    EXPECT_FALSE(f.transport->sendDiagnostics(Json::object()));
    EXPECT_FALSE(f.transport->sendAudio("pcm"));
    // A second close has nothing left to wait for.
    auto again = f.transport->close();
    EXPECT_TRUE(again.isReady());
}

TEST(InterviewSessionTransportTest, ServerClosingDeliversItsLastFramesThenEndsTheEvents)
{
    SessionFixture f;
    ASSERT_TRUE(f.open());
    f.server.sendText(text(R"({"type":"edge_session_ready"})"));
    f.server.sendText(text(R"({"code":0,"data":{"id":"m1","answer":"A"}})"));
    f.server.disconnectClients();
    // The connection is gone before listening starts, so both events below come from frames the
    // transport had kept.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.server.closedConnections() == 1; }, kWaitMs));

    f.listen();
    // The end comes after the kept frames, so once it is seen the list is complete.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.ended; }, kWaitMs));
    EXPECT_EQ(f.events, (QList<Event>{InterviewSessionReadyEvent{}, message({.id = u"m1"_qs, .answer = u"A"_qs})}));
    EXPECT_FALSE(f.transport->sendSettings({.modelTier = u"pro"_qs}));
    EXPECT_FALSE(f.transport->sendDiagnostics(Json::object()));
    EXPECT_FALSE(f.transport->sendAudio("pcm"));
    // The server has already ended the connection, so closing this side has nothing to wait for
    // and is ready at once.
    auto closing = f.transport->close();
    EXPECT_TRUE(closing.isReady());
}

TEST(InterviewSessionTransportTest, DroppingTheTransportEndsACloseStillFlushingAudio)
{
    SessionFixture f;
    ASSERT_TRUE(f.open());
    // More than the loopback buffers hold: the socket closes only once it is written out.
    ASSERT_TRUE(f.transport->sendAudio(QByteArray(32 * 1024 * 1024, '\x7f')));
    auto closing = f.transport->close();
    // The test needs a close that is still pending; had the 32 MiB gone out already, dropping the
    // transport would show nothing.
    ASSERT_FALSE(closing.isReady());

    // The close task outlives the transport. Destroying the transport has to complete it, or a
    // caller waiting on it would be stuck.
    f.transport.reset();

    EXPECT_TRUE(closing.isReady());
}

} // namespace
} // namespace vantoro
