/*
 * Checks how a method call travels from an app end to a host handler and how the outcome becomes
 * the caller's result. Most tests install a handler on the host channel, invoke from the app
 * channel and run the event loop until the answer is in. Two of them go below the channels and put
 * raw bytes on the messenger, to reach the decoding failures on each side. The last tests destroy
 * the messenger pair with a call outstanding and require that the caller still gets an answer.
 */
#include "platform/channels/channel_test_support.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/method_channel.h"
#include "platform/channels/platform_exception.h"
#include "platform/channels/standard_method_codec.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <memory>

namespace vantoro {
namespace {

using test::answerWith;
using test::runTask;

const QString kMethodChannel = u"com.tervask.vantoro/test"_qs;

// Gives an empty string for a success, which lets the case table use an empty failure text to mean
// that the call should succeed.
QString describeFailure(const Result<QVariant>& result)
{
    return result.error() ? result.failure()->toString() : QString();
}

// Matches by dynamic type, so a class derived from E passes too; a success gives false.
template<typename E>
bool failsWith(const Result<QVariant>& result)
{
    return result.error() && dynamic_cast<const E*>(result.failure().get());
}

class MethodChannelTest : public ::testing::Test {
protected:
    Result<QVariant> call(QString method, QVariant arguments = {})
    {
        return runTask(m_app.invokeMethod(std::move(method), std::move(arguments)));
    }

    // The channels are built from this pair's ends, so it comes first and is destroyed last.
    LocalMessengerPair m_pair;
    MethodChannel m_app{kMethodChannel, m_pair.appSide()};
    MethodChannel m_host{kMethodChannel, m_pair.hostSide()};
};

TEST_F(MethodChannelTest, ReplyBecomesTheCallersResult)
{
    const QVariantMap arguments{{u"source"_qs, u"system"_qs}, {u"ids"_qs, QVariantList{qint64(1), qint64(2)}}};
    const QString missing
        = u"MissingPluginException(No implementation found for method start on channel com.tervask.vantoro/test)"_qs;
    const struct {
        const char* name;
        MethodChannel::Handler handler;
        QVariant value;
        QString failure;
    } cases[] = {
        {"success carries the call",
         answerWith([](const MethodCall& call) {
             return MethodResult::success(QVariantList{call.method, call.arguments});
         }),
         QVariantList{u"start"_qs, arguments},
         {}},
        {"error with every field",
         answerWith([](const MethodCall&) {
             // The details are a map, which prints in key order: codes comes before retry although
             // retry is listed first.
             return MethodResult::error(u"denied"_qs, u"no microphone"_qs,
                                        QVariantMap{{u"retry"_qs, false}, {u"codes"_qs, QVariantList{1, 2.5}}});
         }),
         {},
         u"PlatformException(denied, no microphone, {codes: [1, 2.5], retry: false})"_qs},
        {"error without message or details",
         answerWith([](const MethodCall&) { return MethodResult::error(u"denied"_qs); }),
         {},
         u"PlatformException(denied, null, null)"_qs},
        {"not implemented", answerWith([](const MethodCall&) { return MethodResult::notImplemented(); }), {}, missing},
        {"no handler", {}, {}, missing},
    };
    for (const auto& [name, handler, value, failure] : cases) {
        SCOPED_TRACE(name);
        // The host channel is shared by the cases, so this replaces the handler of the previous
        // one. The empty handler in the last case removes it, and the caller then sees the same
        // failure as for "not implemented".
        m_host.setMethodCallHandler(handler);
        const auto result = call(u"start"_qs, arguments);
        if (failure.isEmpty()) {
            ASSERT_TRUE(result.ok()) << describeFailure(result).toStdString();
            EXPECT_EQ(result.value(), value);
        } else {
            EXPECT_EQ(describeFailure(result), failure);
        }
    }
}

TEST_F(MethodChannelTest, FailuresKeepTheirKind)
{
    m_host.setMethodCallHandler(answerWith([](const MethodCall& call) {
        // Each name leads to a different failure: a plain error, a result holding a date, which
        // the codec cannot encode, and a method the handler doesn't know.
        if (call.method == u"fail")
            return MethodResult::error(u"denied"_qs);
        if (call.method == u"bad_value")
            return MethodResult::success(QDateTime::fromMSecsSinceEpoch(0));
        return MethodResult::notImplemented();
    }));

    EXPECT_TRUE(failsWith<PlatformException>(call(u"fail"_qs)));
    EXPECT_TRUE(failsWith<MissingPluginException>(call(u"unknown"_qs)));
    const auto badValue = call(u"bad_value"_qs);
    ASSERT_TRUE(failsWith<PlatformException>(badValue));
    // The handler itself succeeded. The host turns a result it cannot encode into an error reply
    // with its own code, so the caller still gets an answer.
    EXPECT_EQ(dynamic_cast<const PlatformException&>(*badValue.failure()).code(), u"bad_result"_qs);
}

TEST_F(MethodChannelTest, ReplacedHandlerAnswersAndRemovedHandlerIsMissing)
{
    m_host.setMethodCallHandler(answerWith([](const MethodCall&) { return MethodResult::success(u"first"_qs); }));
    EXPECT_EQ(call(u"which"_qs).value(), QVariant(u"first"_qs));

    m_host.setMethodCallHandler(answerWith([](const MethodCall&) { return MethodResult::success(u"second"_qs); }));
    EXPECT_EQ(call(u"which"_qs).value(), QVariant(u"second"_qs));

    // An empty handler unregisters the method channel rather than leaving the second one in place.
    m_host.setMethodCallHandler({});
    EXPECT_TRUE(failsWith<MissingPluginException>(call(u"which"_qs)));
}

TEST_F(MethodChannelTest, PendingCallOutlivesTheReplacementOfItsHandler)
{
    // The handler holds copies of both completers. Copies share one result, so the test can wait
    // for entered and complete release from outside.
    Completer<bool> entered;
    Completer<bool> release;
    // A capturing coroutine: its captures live only as long as the handler copy it runs from.
    m_host.setMethodCallHandler([entered, release](MethodCall) mutable -> QCoro::Task<MethodResult> {
        entered.complete(true);
        co_await release.future();
        co_return MethodResult::success(u"slow"_qs);
    });

    auto pending = m_app.invokeMethod(u"wait"_qs);
    // The first handler must be suspended inside its coroutine before it is replaced. Without this
    // wait the queued call could reach the new handler and return "fast".
    test::waitFor(entered);
    m_host.setMethodCallHandler(answerWith([](const MethodCall&) { return MethodResult::success(u"fast"_qs); }));
    release.complete(true);

    // The pending call finishes with the handler that accepted it, while a call made afterwards
    // goes to the replacement.
    EXPECT_EQ(runTask(std::move(pending)).value(), QVariant(u"slow"_qs));
    EXPECT_EQ(call(u"wait"_qs).value(), QVariant(u"fast"_qs));
}

TEST_F(MethodChannelTest, UndecodableCallIsAnsweredWithBadMessage)
{
    int calls = 0;
    m_host.setMethodCallHandler(answerWith([&calls](const MethodCall&) {
        ++calls;
        return MethodResult::success();
    }));

    // Sends a raw byte through the messenger, because a call made through the method channel would
    // be encoded properly and never reach this path.
    const auto reply = test::runTask(m_pair.appSide().send(kMethodChannel, QByteArray::fromHex("ff")));
    // There is a reply even though the call was unreadable; an absent one would have told the
    // caller that nobody listens.
    ASSERT_TRUE(reply);
    const auto decoded = StandardMethodCodec::decodeEnvelope(*reply);
    ASSERT_TRUE(failsWith<PlatformException>(decoded));
    EXPECT_EQ(dynamic_cast<const PlatformException&>(*decoded.failure()).code(), u"bad_message"_qs);
    EXPECT_EQ(calls, 0);
}

TEST_F(MethodChannelTest, FormatFailuresOnTheCallersSide)
{
    int calls = 0;
    // Takes the host channel's place on the messenger and answers with bytes that do not decode as
    // an envelope. Counting the messages tells apart two failures that give the caller the same
    // exception type.
    m_pair.hostSide().setMessageHandler(kMethodChannel, [&calls](QByteArray) {
        ++calls;
        return test::ready<BinaryMessenger::Reply>(QByteArray::fromHex("00ff"));
    });

    // The date cannot be encoded, so this call fails before anything is sent and the count stays
    // at 0.
    EXPECT_TRUE(failsWith<FormatException>(call(u"send"_qs, QDateTime::fromMSecsSinceEpoch(0))));
    EXPECT_EQ(calls, 0) << "unencodable arguments must not be sent";
    // Null arguments do encode, so this call goes out, raises the count to 1 and fails on the
    // reply.
    EXPECT_TRUE(failsWith<FormatException>(call(u"send"_qs)));
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace vantoro

namespace vantoro {
namespace {

TEST(LocalMessengerPairTest, CallStillQueuedWhenThePairGoesAwayHearsNobody)
{
    // Lives outside the inner scope because the callback fills it while the pair is being
    // destroyed.
    std::optional<Result<QVariant>> outcome;
    {
        LocalMessengerPair pair;
        MethodChannel app(kMethodChannel, pair.appSide());
        // The event loop doesn't run before the scope closes, so the call is still queued when the
        // pair goes away.
        QCoro::connect(app.invokeMethod(u"ping"_qs), qApp,
                       [&](Result<QVariant> result) { outcome.emplace(std::move(result)); });
    }
    // Nothing has waited since the scope ended, so the answer must have been given during the
    // destruction itself.
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(failsWith<MissingPluginException>(*outcome)) << describeFailure(*outcome).toStdString();
}

// A caller that hears nobody and at once sends again, as a stream's cancel does when its listen
// fails, is answered too: otherwise its call waits for good and its frames leak at exit.
TEST(LocalMessengerPairTest, ACallSentWhileThePairGoesAwayHearsNobodyToo)
{
    std::optional<Result<QVariant>> second;
    // Held by pointer so that the test can destroy the pair while the channel, declared after it,
    // is still in use.
    auto pair = std::make_unique<LocalMessengerPair>();
    const MethodChannel app(kMethodChannel, pair->appSide());
    QCoro::connect(app.invokeMethod(u"listen"_qs), qApp, [&](const Result<QVariant>&) {
        // This runs while reset() is still tearing the pair down, so the new call is made on a
        // messenger that is already going away. It must get its answer before the destruction
        // finishes.
        QCoro::connect(app.invokeMethod(u"cancel"_qs), qApp,
                       [&](Result<QVariant> result) { second.emplace(std::move(result)); });
    });
    pair.reset();
    ASSERT_TRUE(second.has_value());
    // The second caller gets the same kind of failure as a call to a channel that has no handler.
    EXPECT_TRUE(failsWith<MissingPluginException>(*second)) << describeFailure(*second).toStdString();
}

} // namespace
} // namespace vantoro
