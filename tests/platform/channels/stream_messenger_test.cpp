/*
 * Runs two messengers against each other over a real local socket pair and calls methods through
 * channels on top of them. A call is written at one end, handled at the other, and its answer
 * resumes the waiting task. The tests cover both directions, a channel without a handler, frames
 * that cannot be accepted, and a peer that goes away. In the last two, waiting callers must be
 * released without an answer, since no reply will come to wake them.
 */
#include "platform/channels/channel_test_support.h"
#include "platform/channels/method_channel.h"
#include "platform/channels/platform_exception.h"
#include "platform/channels/stream_messenger.h"
#include "support/run_task.h"

#include <QLocalSocket>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sys/socket.h>

namespace vantoro {
namespace {

// The two ends of a socket pair, as the app and a child program hold them.
struct ConnectedSockets {
    ConnectedSockets()
    {
        // Each QLocalSocket takes over one descriptor of the pair, so nothing is closed by hand.
        int ends[2];
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
        EXPECT_TRUE(app.setSocketDescriptor(ends[0]));
        EXPECT_TRUE(program.setSocketDescriptor(ends[1]));
    }

    QLocalSocket app;
    QLocalSocket program;
};

class StreamMessengerTest : public testing::Test {
protected:
    [[nodiscard]] Result<QVariant> call(const QString& method, const QVariant& arguments = {})
    {
        return test::runTask(MethodChannel(u"pages"_qs, m_app).invokeMethod(method, arguments));
    }

    // Declared before the messengers, which refer to them, so the sockets are destroyed last.
    ConnectedSockets m_sockets;
    StreamMessenger m_app{m_sockets.app};
    StreamMessenger m_program{m_sockets.program};
};

TEST_F(StreamMessengerTest, CallsCrossBothWays)
{
    // Both ends use the same channel name without a clash, as handlers are registered per
    // messenger. They stay registered after the temporary MethodChannel is gone.
    MethodChannel(u"pages"_qs, m_program).setMethodCallHandler(test::answerWith([](const MethodCall& call) {
        if (call.method == u"echo")
            return MethodResult::success(call.arguments);
        return MethodResult::error(u"unknown"_qs, call.method);
    }));
    MethodChannel(u"pages"_qs, m_app).setMethodCallHandler(test::answerWith([](const MethodCall& call) {
        return MethodResult::success(QString(call.method + u"!"_qs));
    }));

    // 页 takes three bytes in UTF-8, so the html alone is 300,000 bytes and can arrive in several
    // reads.
    const QVariantMap arguments{{u"html"_qs, QString(100'000, u'页')}, {u"visible"_qs, true}};
    EXPECT_EQ(call(u"echo"_qs, arguments).value(), QVariant(arguments));
    const Result<QVariant> refused = call(u"other"_qs);
    ASSERT_NE(refused.error(), nullptr);
    EXPECT_EQ(dynamic_cast<const PlatformException&>(*refused.error()->error).code(), u"unknown"_qs);
    EXPECT_EQ(test::runTask(MethodChannel(u"pages"_qs, m_program).invokeMethod(u"loaded"_qs)).value(),
              QVariant(u"loaded!"_qs));

    // A channel nobody handles answers "not implemented" rather than leaving the caller waiting.
    const Result<QVariant> unhandled = test::runTask(MethodChannel(u"nobody"_qs, m_app).invokeMethod(u"open"_qs));
    ASSERT_NE(unhandled.error(), nullptr);
    EXPECT_NE(dynamic_cast<const MissingPluginException*>(unhandled.error()->error.get()), nullptr);
}

TEST_F(StreamMessengerTest, BrokenFramesEndTheConnection)
{
    struct Case {
        std::string what;
        QByteArray bytes;
    };
    // A frame starts with its length as four big-endian bytes. Here no payload follows, so the
    // length alone must end the connection.
    QByteArray tooLong(4, '\0');
    qToBigEndian(static_cast<quint32>(StreamMessenger::kMaxFrameSize + 1), tooLong.data());
    QByteArray notAFrame(4, '\0');
    // The length is right for the three bytes that follow, so the fault lies in the payload.
    qToBigEndian(quint32{3}, notAFrame.data());
    notAFrame.append("\x07\x01\x02");
    const std::vector<Case> cases{{"longer than allowed", tooLong}, {"not the codec's values", notAFrame}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh sockets for every case, since the case before ended its connection.
        ConnectedSockets sockets;
        StreamMessenger program(sockets.program);
        bool closed = false;
        QObject::connect(&program, &StreamMessenger::closed, [&] { closed = true; });
        // The program waits for an answer that will never come.
        auto waiting = program.send(u"pages"_qs, QByteArray("call"));

        sockets.app.write(c.bytes);
        EXPECT_EQ(test::runTask(std::move(waiting)), std::nullopt);
        EXPECT_TRUE(closed);
        EXPECT_FALSE(program.isOpen());
    }
}

TEST_F(StreamMessengerTest, ClosedPeerAnswersWaitingCallersWithNobody)
{
    // Keeps the handler from answering before the connection is closed; completing it at the end
    // lets a waiting handler finish.
    Completer<bool> held;
    MethodChannel(u"pages"_qs, m_program).setMethodCallHandler([held](MethodCall) -> QCoro::Task<MethodResult> {
        co_await held.future();
        co_return MethodResult::success();
    });
    auto pending = MethodChannel(u"pages"_qs, m_app).invokeMethod(u"open"_qs);
    m_sockets.program.close();
    const Result<QVariant> outcome = test::runTask(std::move(pending));
    ASSERT_NE(outcome.error(), nullptr);
    EXPECT_NE(dynamic_cast<const MissingPluginException*>(outcome.error()->error.get()), nullptr);
    EXPECT_FALSE(m_program.isOpen());
    held.complete(true);
}

} // namespace
} // namespace vantoro
