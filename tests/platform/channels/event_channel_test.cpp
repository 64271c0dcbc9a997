/*
 * Exercises event streams between an app end and a host end joined in one process. The app
 * listens, the host's handler receives a sink, and what is sent into that sink comes out in the
 * listener's log. Each test waits on a completer before it uses what the other end sets, because
 * messages cross through the event loop. To prove that something did not arrive, the tests send a
 * later message from the same end and wait for its answer. They cover normal end, cancel, refusal
 * and a second listen on a busy host.
 */
#include "platform/channels/channel_test_support.h"
#include "platform/channels/event_channel.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/method_channel.h"
#include "platform/channels/standard_method_codec.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

namespace vantoro {
namespace {

using test::ready;
using test::runTask;
using test::waitFor;

const QString kEventChannel = u"com.tervask.vantoro/events"_qs;
const QVariantMap listenArguments{{u"source"_qs, u"system"_qs}};

// What a listener saw, in order, as text.
struct Recording {
    QStringList log;
    Completer<bool> done;

    // The callbacks hold a pointer to this object, so a Recording must stay where it is and
    // outlive the listening that uses them.
    Stream<QVariant>::Handlers handlers()
    {
        return {
            .onData = [this](const QVariant& event) { log << u"data "_qs + event.toString(); },
            .onError = [this](const Failure& failure) { log << u"error "_qs + failure->toString(); },
            .onDone =
                [this] {
                    log << u"done"_qs;
                    done.complete(true);
                },
        };
    }
};

class EventChannelTest : public ::testing::Test {
protected:
    // Hands each listen's arguments and sink to the test, and records each cancel's arguments.
    void serveStreams()
    {
        // The handler writes into the fixture's members, so a later listen overwrites the
        // arguments and sink of the one before, while cancels pile up in a list.
        m_host.setStreamHandler({
            .onListen =
                [this](QVariant arguments, EventSink sink) {
                    m_listenArguments = std::move(arguments);
                    m_sink.emplace(sink);
                    m_listening.complete(true);
                    return MethodResult::success();
                },
            .onCancel =
                [this](QVariant arguments) {
                    m_cancels << arguments;
                    m_cancelled.complete(arguments);
                },
        });
    }

    // Messages from one end arrive in order, so when this is answered everything sent before it has arrived.
    BinaryMessenger::Reply sendFromHost(QByteArray message)
    {
        return runTask(m_pair.hostSide().send(kEventChannel, std::move(message)));
    }

    // Declared before the channels because they are built from its two ends; members are destroyed
    // in reverse, so the channels go first.
    LocalMessengerPair m_pair;
    EventChannel m_app{kEventChannel, m_pair.appSide()};
    EventChannel m_host{kEventChannel, m_pair.hostSide()};
    QVariant m_listenArguments;
    // Empty until the first listen arrives, then kept after the stream ends, so that tests can
    // check that a finished sink is inactive and sends nothing.
    std::optional<EventSink> m_sink;
    Completer<bool> m_listening;
    Completer<QVariant> m_cancelled;
    QVariantList m_cancels;
};

TEST_F(EventChannelTest, DeliversEventsAndErrorsInOrderUntilEndOfStream)
{
    serveStreams();
    Recording recording;
    const auto subscription = m_app.receiveStream(listenArguments).listen(recording.handlers());
    // Until the listen has reached the host, m_sink is empty and must not be dereferenced.
    waitFor(m_listening);

    QStringList expected;
    for (int i = 0; i < 50; ++i) {
        // Makes 5, 15, 25, 35 and 45 errors with the index as details, so i = 5 is logged as
        // "error PlatformException(glitch, frame dropped, 5)". The events after each one show that
        // an error does not end the stream.
        if (i % 10 == 5) {
            m_sink->error(u"glitch"_qs, u"frame dropped"_qs, i);
            expected << u"error PlatformException(glitch, frame dropped, "_qs + QString::number(i) + u')';
        } else {
            m_sink->success(i);
            expected << u"data "_qs + QString::number(i);
        }
    }
    m_sink->endOfStream();
    expected << u"done"_qs;
    waitFor(recording.done);

    EXPECT_EQ(m_listenArguments, QVariant(listenArguments));
    EXPECT_EQ(recording.log, expected);
    EXPECT_FALSE(m_sink->isActive());
    // A reply without a value means that nobody handles the channel on the app end, so the
    // finished stream has taken its message handler away.
    EXPECT_FALSE(sendFromHost(StandardMethodCodec::encodeSuccessEnvelope(1))) << "the ended stream still listens";
}

TEST_F(EventChannelTest, CancelSendsCancelAndNoEventArrivesAfter)
{
    serveStreams();
    Recording recording;
    // Declared ahead of the handlers so that onData can capture it and cancel from inside an
    // event. It is assigned before the host sends anything, because the sink is used only after
    // the wait below.
    StreamSubscription subscription;
    auto handlers = recording.handlers();
    handlers.onData = [&recording, &subscription](const QVariant& event) {
        recording.log << u"data "_qs + event.toString();
        subscription.cancel();
    };
    subscription = m_app.receiveStream(listenArguments).listen(std::move(handlers));
    waitFor(m_listening);

    // The second event is on its way when the first one cancels.
    m_sink->success(1);
    m_sink->success(2);
    // The cancel carries the same arguments as the listen it ends.
    EXPECT_EQ(waitFor(m_cancelled), QVariant(listenArguments));
    EXPECT_FALSE(m_sink->isActive());
    EXPECT_FALSE(sendFromHost(StandardMethodCodec::encodeSuccessEnvelope(3))) << "the cancelled stream still listens";

    QList<QByteArray> arrived;
    // Puts a plain recorder where the stream's handler was. Without it, a message sent by the
    // cancelled sink would go unanswered and unnoticed.
    m_pair.appSide().setMessageHandler(kEventChannel, [&arrived](QByteArray message) {
        arrived << message;
        return ready<BinaryMessenger::Reply>(QByteArray());
    });
    m_sink->success(4);
    m_sink->endOfStream();
    const QByteArray marker = StandardMethodCodec::encodeSuccessEnvelope(u"marker"_qs);
    // The marker leaves after the two sink calls, so once it is answered, anything they had sent
    // would already stand before it in the list.
    sendFromHost(marker);

    EXPECT_EQ(arrived, QList<QByteArray>{marker}) << "the sink sent after cancel";
    EXPECT_EQ(recording.log, QStringList{u"data 1"_qs});
}

TEST_F(EventChannelTest, RefusedListenEndsTheStreamWithTheError)
{
    const QString missing
        = u"error MissingPluginException(No implementation found for method listen on channel "_qs + kEventChannel + u')';
    const struct {
        const char* name;
        std::optional<MethodResult> listenAnswer; // none: no stream handler
        QString error;
    } cases[] = {
        {"handler refuses", MethodResult::error(u"denied"_qs, u"no capture device"_qs),
         u"error PlatformException(denied, no capture device, null)"_qs},
        {"handler does not implement listen", MethodResult::notImplemented(), missing},
        {"no handler", std::nullopt, missing},
    };
    for (const auto& [name, listenAnswer, error] : cases) {
        SCOPED_TRACE(name);
        std::optional<EventSink> sink;
        StreamHandler handler;
        if (listenAnswer) {
            // The sink is handed over before the answer is known, so a refusal has to deactivate a
            // sink the handler may have kept.
            handler.onListen = [&sink, answer = *listenAnswer](QVariant, EventSink given) {
                sink.emplace(given);
                return answer;
            };
        }
        // The host channel is shared by the cases. In the last one the handler has no callbacks,
        // which also removes the handler left by the case before, so listen counts as not
        // implemented.
        m_host.setStreamHandler(handler);
        Recording recording;
        const auto subscription = m_app.receiveStream().listen(recording.handlers());
        waitFor(recording.done);

        EXPECT_EQ(recording.log, (QStringList{error, u"done"_qs}));
        // In the case without a handler no sink was ever given, and the check passes on the empty
        // optional.
        EXPECT_FALSE(sink && sink->isActive()) << "a refused stream kept its sink";
        EXPECT_FALSE(sendFromHost(StandardMethodCodec::encodeSuccessEnvelope(1))) << "the ended stream still listens";
    }
}

TEST_F(EventChannelTest, HostServesOneStreamAtATime)
{
    serveStreams();
    // Straight calls, as an app end that lost track of its stream would make.
    MethodChannel calls(kEventChannel, m_pair.appSide());
    ASSERT_TRUE(runTask(calls.invokeMethod(u"listen"_qs, 1)).ok());
    // Keeps a copy because the second listen replaces m_sink; the copy still has to learn that its
    // stream is over.
    const EventSink first = *m_sink;
    ASSERT_TRUE(runTask(calls.invokeMethod(u"listen"_qs, 2)).ok());

    EXPECT_FALSE(first.isActive());
    EXPECT_TRUE(m_sink->isActive());
    EXPECT_EQ(m_listenArguments, QVariant(2));
    // The host's own cancel of the replaced stream passes a null value, not the 1 it was opened
    // with. An explicit cancel passes on what the caller sent, here 3.
    EXPECT_EQ(m_cancels, QVariantList{QVariant()}) << "the host did not stop the first stream";

    EXPECT_TRUE(runTask(calls.invokeMethod(u"cancel"_qs, 3)).ok());
    EXPECT_FALSE(m_sink->isActive());
    const auto again = runTask(calls.invokeMethod(u"cancel"_qs, 4));
    ASSERT_TRUE(again.error());
    EXPECT_EQ(again.failure()->toString(), u"PlatformException(error, No active stream to cancel, null)"_qs);
    // The refused cancel with 4 never reached onCancel, so the list still has two entries.
    EXPECT_EQ(m_cancels, (QVariantList{QVariant(), 3}));
}

} // namespace
} // namespace vantoro
