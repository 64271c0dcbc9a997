/*
 * Checks the single-listener StreamController and its Stream: events wait for a listener, keep
 * their order, and stop at a cancel or a close. Map is checked as a layer that passes values,
 * errors, the end and the cancel through. Several tests act on the stream from inside its own
 * callbacks, where the controller or the handlers could disappear while still in use. A
 * subscription cancels when it is destroyed, so each test keeps it for as long as it should
 * listen.
 */
#include "utils/stream.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

class Broken final : public Exception {
public:
    [[nodiscard]] QString toString() const override { return u"Broken"_qs; }
};

// What a listener saw, in order: values as numbers, errors as "E", the end as "done".
struct Recorder {
    std::vector<QString> seen;

    // The handlers capture this recorder by address, so it is declared before the subscription in
    // each test and destroyed after it.
    template<typename T>
    StreamSubscription listenTo(const Stream<T>& stream)
    {
        return stream.listen({
            .onData = [this](const T& value) { seen.push_back(QString::number(value)); },
            .onError = [this](const Failure&) { seen.push_back(u"E"_qs); },
            .onDone = [this] { seen.push_back(u"done"_qs); },
        });
    }
};

TEST(StreamTest, EventsBeforeListenWaitAndKeepTheirOrder)
{
    StreamController<int> controller;
    int listens = 0;
    // Runs inside the call to listen. Its 3 must come out behind the waiting 1, error and 2, but
    // ahead of the 4 added once listening has begun.
    controller.setOnListen([&] {
        ++listens;
        controller.add(3); // produced while attaching: after what was waiting
    });
    controller.add(1);
    controller.addError(makeFailure<Broken>());
    controller.add(2);

    Recorder recorder;
    auto subscription = recorder.listenTo(controller.stream());
    controller.add(4);
    controller.close();
    controller.add(5); // after close: dropped

    EXPECT_EQ(listens, 1);
    const std::vector<QString> expected{u"1"_qs, u"E"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"done"_qs};
    EXPECT_EQ(recorder.seen, expected);
}

// The second cancel changes nothing, and after the first neither the 2 nor the end of the stream
// reaches the listener.
TEST(StreamTest, CancelRunsOnCancelOnceAndStopsDelivery)
{
    StreamController<int> controller;
    int cancels = 0;
    controller.setOnCancel([&] { ++cancels; });

    Recorder recorder;
    auto subscription = recorder.listenTo(controller.stream());
    controller.add(1);
    EXPECT_TRUE(controller.hasListener());

    subscription.cancel();
    subscription.cancel();
    controller.add(2);
    controller.close();

    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(controller.hasListener());
    EXPECT_EQ(recorder.seen, std::vector<QString>{u"1"_qs});
}

TEST(StreamTest, DestroyingTheSubscriptionCancels)
{
    StreamController<int> controller;
    bool cancelled = false;
    controller.setOnCancel([&] { cancelled = true; });
    Recorder recorder;
    {
        // The subscription ends with this block, before the 1 is added.
        auto subscription = recorder.listenTo(controller.stream());
    }
    controller.add(1);
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(recorder.seen.empty());
}

// Closing already ended the listening, so the later cancel has nothing left to stop and the hook
// for early leavers stays silent.
TEST(StreamTest, FinishedStreamDoesNotCallOnCancel)
{
    StreamController<int> controller;
    bool cancelled = false;
    controller.setOnCancel([&] { cancelled = true; });
    Recorder recorder;
    auto subscription = recorder.listenTo(controller.stream());
    controller.close();
    subscription.cancel();
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(recorder.seen, std::vector<QString>{u"done"_qs});
}

// The 1 arrives as 2 and the 21 as 42, while the error passes by the conversion untouched.
// Cancelling the mapped subscription reaches the source's hook, and the 5 is dropped.
TEST(StreamTest, MapConvertsEventsAndPassesCancelUpstream)
{
    StreamController<int> controller;
    bool listened = false;
    bool cancelled = false;
    controller.setOnListen([&] { listened = true; });
    controller.setOnCancel([&] { cancelled = true; });

    const Stream<int> doubled = controller.stream().map([](const int& v) { return v * 2; });
    EXPECT_FALSE(listened); // nothing happens until the mapped stream is listened to

    Recorder recorder;
    auto subscription = recorder.listenTo(doubled);
    controller.add(1);
    controller.addError(makeFailure<Broken>());
    controller.add(21);
    subscription.cancel();
    controller.add(5);

    EXPECT_TRUE(listened);
    EXPECT_TRUE(cancelled);
    const std::vector<QString> expected{u"2"_qs, u"E"_qs, u"42"_qs};
    EXPECT_EQ(recorder.seen, expected);
}

TEST(StreamTest, MapPassesTheEndDownstream)
{
    StreamController<int> controller;
    Recorder recorder;
    // The streams on this line are temporaries, so the subscription alone has to keep the mapping
    // alive.
    auto subscription = recorder.listenTo(controller.stream().map([](const int& v) { return v + 1; }));
    controller.add(1);
    controller.close();
    const std::vector<QString> expected{u"2"_qs, u"done"_qs};
    EXPECT_EQ(recorder.seen, expected);
}

// The callback destroys the controller while its add is still on the call stack, so add may not
// touch the controller's members once the listener has been called.
TEST(StreamTest, ListenerMayDropTheControllerWhileHandlingAnEvent)
{
    auto controller = std::make_unique<StreamController<int>>();
    Recorder recorder;
    // Only onData is given; the other handlers stay empty.
    auto subscription = controller->stream().listen({.onData = [&](const int& value) {
        recorder.seen.push_back(QString::number(value));
        controller.reset();
    }});
    controller->add(7);
    EXPECT_EQ(recorder.seen, std::vector<QString>{u"7"_qs});
    EXPECT_EQ(controller, nullptr);
}

// Covers the value and the error path in turn, since each calls a different handler.
TEST(StreamTest, ListenerMayCancelItselfInsideItsOwnCallback)
{
    // The callbacks hold a capture they read after cancelling, as a listener that logs or
    // hands on the value would.
    for (const bool inError : {false, true}) {
        SCOPED_TRACE(inError ? "onError" : "onData");
        StreamController<int> controller;
        std::vector<QString> seen;
        // Declared before listening so that the callbacks can capture it by reference and cancel
        // through it.
        StreamSubscription subscription;
        // Captured by value, so each callback owns its copy. If cancelling destroyed the running
        // callback, reading the copy afterwards would touch freed memory.
        const QString tag = u"after cancel"_qs;
        subscription = controller.stream().listen({
            .onData =
                [&seen, &subscription, tag](const int&) {
                    subscription.cancel();
                    seen.push_back(tag);
                },
            .onError =
                [&seen, &subscription, tag](const Failure&) {
                    subscription.cancel();
                    seen.push_back(tag);
                },
        });
        if (inError)
            controller.addError(makeFailure<Broken>());
        else
            controller.add(1);
        controller.add(2); // after the cancel: dropped

        EXPECT_EQ(seen, std::vector<QString>{tag});
        EXPECT_FALSE(controller.hasListener());
    }
}

} // namespace
} // namespace vantoro
