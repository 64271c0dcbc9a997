/*
 * Checks that StreamBroadcast sends each value, error and end to whoever is listening at that
 * moment, and that its hooks mark the first listener and the last cancel. Heard writes down what
 * one listener received, in order. The subscriptions are kept in variables even when nothing reads
 * them, because destroying one cancels it.
 */
#include "support/printers.h"
#include "utils/general_exception.h"
#include "utils/stream_broadcast.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// What one listener heard, as text.
struct Heard {
    QStringList log;

    // The handlers write through this object's address, so it must stay in place and outlive the
    // subscription made with them.
    Stream<int>::Handlers handlers()
    {
        return {
            .onData = [this](int value) { log << QString::number(value); },
            .onError = [this](const Failure& failure) { log << failure->toString(); },
            .onDone = [this] { log << u"done"_qs; },
        };
    }
};

// The 1 is lost because nobody listens yet. The 2 reaches only the early listener, the error
// reaches both, and the 3 only the late one, since the early one has cancelled.
TEST(StreamBroadcastTest, EveryListenerHearsWhatIsSentWhileItListens)
{
    StreamBroadcast<int> broadcast;
    Heard early;
    Heard late;
    broadcast.add(1);
    auto earlySubscription = broadcast.stream().listen(early.handlers());
    broadcast.add(2);
    const auto lateSubscription = broadcast.stream().listen(late.handlers());
    broadcast.addError(makeFailure<GeneralException>(u"broken"_qs));
    earlySubscription.cancel();
    broadcast.add(3);

    EXPECT_EQ(early.log, (QStringList{u"2"_qs, u"Exception: broken"_qs}));
    EXPECT_EQ(late.log, (QStringList{u"Exception: broken"_qs, u"3"_qs}));
}

// Taking a stream does not count as listening. The hooks run when the number of listeners goes
// from 0 to 1 and from 1 to 0, so the second listener triggers nothing and a new one after the
// last cancel starts the cycle again.
TEST(StreamBroadcastTest, TheFirstListenerAndTheLastCancelFrameEachCycle)
{
    QStringList hooks;
    StreamBroadcast<int> broadcast([&] { hooks << u"first"_qs; }, [&] { hooks << u"last"_qs; });
    Heard heard;
    const auto unheard = broadcast.stream();
    EXPECT_TRUE(hooks.isEmpty());

    auto first = broadcast.stream().listen(heard.handlers());
    auto second = broadcast.stream().listen(heard.handlers());
    first.cancel();
    EXPECT_EQ(hooks, QStringList{u"first"_qs});
    second.cancel();
    EXPECT_EQ(hooks, (QStringList{u"first"_qs, u"last"_qs}));

    const auto again = broadcast.stream().listen(heard.handlers());
    EXPECT_EQ(hooks, (QStringList{u"first"_qs, u"last"_qs, u"first"_qs}));
    EXPECT_TRUE(broadcast.hasListeners());
}

TEST(StreamBroadcastTest, AListenerCancelledDuringDeliveryHearsNoMore)
{
    StreamBroadcast<int> broadcast;
    Heard second;
    // Declared empty first so that the first listener's callback can capture it; it is filled once
    // the second listener attaches.
    StreamSubscription secondSubscription;
    const auto first = broadcast.stream().listen({
        .onData = [&](int) { secondSubscription.cancel(); },
        .onError = {},
        .onDone = {},
    });
    secondSubscription = broadcast.stream().listen(second.handlers());
    // The first listener cancels the second in the middle of this delivery. The second was
    // listening when add began and must still be skipped.
    broadcast.add(1);
    EXPECT_TRUE(second.log.isEmpty());
}

// A stream taken before the close can still be listened to afterwards; it reports the end at once,
// and the 1 added after the close reaches neither listener.
TEST(StreamBroadcastTest, CloseEndsCurrentAndLaterListenersAndDropsLaterEvents)
{
    StreamBroadcast<int> broadcast;
    Heard current;
    Heard later;
    const auto obtainedBefore = broadcast.stream();
    const auto currentSubscription = broadcast.stream().listen(current.handlers());
    broadcast.close();
    broadcast.add(1);
    const auto laterSubscription = obtainedBefore.listen(later.handlers());

    EXPECT_TRUE(broadcast.isClosed());
    EXPECT_EQ(current.log, QStringList{u"done"_qs});
    EXPECT_EQ(later.log, QStringList{u"done"_qs});
}

} // namespace
} // namespace vantoro
