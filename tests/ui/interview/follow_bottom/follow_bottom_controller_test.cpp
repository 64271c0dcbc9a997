/*
 * Drives a FollowBottomController through its passes and states without a real list, display or
 * clock. A marked change waits for a frame, then the controller jumps to the end, jumps again at
 * 50 ms and animates at 100 ms. The scripted list records these calls and reports every scroll
 * back to the controller, which must tell its own scrolls from the user's. A table covers the
 * moves between following, away and away with new content, and the last tests remove the
 * controller while work is still outstanding.
 */
#include "support/printers.h"
#include "support/virtual_clock.h"
#include "ui/interview/follow_bottom/follow_bottom_controller.h"
#include "ui/interview/follow_bottom/manual_frame_hook.h"
#include "ui/interview/follow_bottom/scripted_follow_list.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using Kind = ScrollNotification::Kind;

class FollowBottomControllerTest : public ::testing::Test {
protected:
    FollowBottomControllerTest()
    {
        // The list reports synchronously, so a jump made by the controller re-enters it here
        // before jumpToEnd() has returned.
        list.notify = [this](const ScrollNotification& notification) {
            // Null once a test has destroyed the controller; ending the animation after that still
            // sends a report through here.
            if (controller)
                controller->handleScrollNotification(notification);
        };
    }

    // Ends the current turn of the event loop.
    static void endTurn() { QCoreApplication::processEvents(); }

    // A content change followed through its whole pass.
    void followNewContent()
    {
        list.grow(300);
        controller->markContentChanged();
        frames.drawFrame();
        endTurn();
        // 100 ms covers the second jump at 50 ms and starts the animation, which the scripted list
        // never finishes by itself, hence the explicit end below.
        clock.advance(100ms);
        list.endAnimation();
        endTurn();
    }

    // 400 from the end is well past the distance of 100 up to which a scroll still counts as near
    // it.
    void scrollAway() { list.userScroll(Kind::Update, 400); }

    test::VirtualClock clock;
    test::ScriptedFollowList list;
    test::ManualFrameHook frames;
    // Held by pointer so that a test can destroy it early. It must come after the list, frames and
    // clock it is given, and before the spy that connects to it.
    std::unique_ptr<FollowBottomController> controller = std::make_unique<FollowBottomController>(list, frames, clock);
    QSignalSpy changes{controller.get(), &FollowBottomController::changed};
};

TEST_F(FollowBottomControllerTest, NewContentIsFollowedAfterTheFrameAgainAt50MsAndAnimatedAt100Ms)
{
    list.grow(300);
    controller->markContentChanged();
    controller->markContentChanged();
    EXPECT_EQ(frames.waiting(), 1) << "changes before one frame make one pass";
    EXPECT_TRUE(list.calls.isEmpty());

    frames.drawFrame();
    EXPECT_EQ(list.calls, QStringList{u"jump"_qs});
    EXPECT_EQ(list.distanceFromEnd(), 0);

    // This growth is not marked, so it starts no new pass; the timers of the running one have to
    // pick it up.
    list.grow(300);
    clock.advance(49ms);
    EXPECT_EQ(list.calls.size(), 1);
    clock.advance(1ms);
    EXPECT_EQ(list.calls, (QStringList{u"jump"_qs, u"jump"_qs}));
    clock.advance(50ms);
    EXPECT_EQ(list.calls, (QStringList{u"jump"_qs, u"jump"_qs, u"animate 150 ms"_qs}));
    list.endAnimation();
    // A pass does not repeat itself: a further second adds nothing to the three calls.
    clock.advance(1s);

    EXPECT_EQ(list.calls.size(), 3);
    EXPECT_TRUE(controller->following());
    EXPECT_EQ(changes.count(), 0) << "following all along";
}

TEST_F(FollowBottomControllerTest, ABurstEndsInOneJumpRejumpAndAnimationCountedFromTheLastPass)
{
    controller->markContentChanged();
    frames.drawFrame();
    clock.advance(30ms);
    // The first pass was due to jump again at 50 ms and animate at 100 ms. This second frame, at
    // 30 ms, moves that to 80 and 130 ms, so the clock below stops at 79, 80 and 130.
    controller->markContentChanged();
    frames.drawFrame();
    list.calls.clear();

    clock.advance(49ms);
    EXPECT_TRUE(list.calls.isEmpty()) << "the first pass's timers were cancelled";
    clock.advance(1ms);
    EXPECT_EQ(list.calls, QStringList{u"jump"_qs});
    clock.advance(50ms);
    EXPECT_EQ(list.calls, (QStringList{u"jump"_qs, u"animate 150 ms"_qs}));
    clock.advance(1s);
    EXPECT_EQ(list.calls.size(), 2);
}

// While the pointer rests on the list, new entries leave what is under it in place; the follow
// happens once the pointer leaves, and the notice never pushes the list down meanwhile.
TEST_F(FollowBottomControllerTest, NewContentUnderThePointerWaitsUntilThePointerLeaves)
{
    controller->setHeld(true);
    list.grow(300);
    controller->markContentChanged();
    frames.drawFrame();
    clock.advance(1s);
    EXPECT_TRUE(list.calls.isEmpty());
    EXPECT_EQ(list.distanceFromEnd(), 300);
    // Following stays on during a hold, so the waiting content is not reported as pending.
    EXPECT_FALSE(controller->pending());

    // Held while a pass's timers are due: they do not move the list either.
    controller->setHeld(false);
    // Letting go does not scroll by itself; it asks for a frame, and the jump comes with that.
    frames.drawFrame();
    EXPECT_EQ(list.calls, QStringList{u"jump"_qs});
    controller->setHeld(true);
    list.grow(300);
    clock.advance(1s);
    EXPECT_EQ(list.calls, QStringList{u"jump"_qs});

    // Nothing was marked during this second hold, yet letting go still leads to a pass, which
    // takes in the 300 pixels added meanwhile.
    controller->setHeld(false);
    frames.drawFrame();
    EXPECT_EQ(list.calls, (QStringList{u"jump"_qs, u"jump"_qs}));
    EXPECT_EQ(list.distanceFromEnd(), 0);
    EXPECT_TRUE(controller->following());
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(FollowBottomControllerTest, TheControllersOwnScrollsNeverStopFollowing)
{
    // Both the jump and the animation pass through positions far from the end.
    followNewContent();
    // The list has grown from 1000 to 1300, and each of these calls first reports position 0. That
    // is 1300 from the end, where a user's scroll would switch following off.
    EXPECT_EQ(list.calls, (QStringList{u"jump"_qs, u"jump"_qs, u"animate 150 ms"_qs}));
    EXPECT_TRUE(controller->following());
    EXPECT_EQ(changes.count(), 0);

    // Once they are over, the user's scrolls count again.
    scrollAway();
    EXPECT_FALSE(controller->following());
}

TEST_F(FollowBottomControllerTest, AUserScrollDuringTheAnimationIsTakenForTheAnimations)
{
    controller->markContentChanged();
    frames.drawFrame();
    endTurn();
    clock.advance(100ms);
    endTurn();
    // A notification does not say who scrolled, so while the animation runs even a position 400
    // from the end leaves following on.
    scrollAway();
    EXPECT_TRUE(controller->following());

    // Interrupted far from the end: the state stays as it was.
    list.endAnimation(false);
    EXPECT_TRUE(controller->following());
    // Ending the animation has run its finished callback, so this same scroll now counts as the
    // user's, with no turn of the event loop in between.
    scrollAway();
    EXPECT_FALSE(controller->following());
}

// The valid combinations of following() and pending(). The fourth one, pending while following,
// makes stateOf() fail the test.
enum class State { Following, Away, AwayWithNewContent };

struct TransitionCase {
    const char* event;
    State from;
    State to;
    // How many times the event alone emits changed; 0 where the state stays the same.
    int callbacks;
    std::function<void(FollowBottomController&, test::ScriptedFollowList&)> apply;
};

// GoogleTest finds this through the argument's namespace and uses it to describe a failing row,
// which would otherwise be printed as raw bytes.
void PrintTo(const TransitionCase& transition, std::ostream* out)
{
    *out << transition.event << " from state " << static_cast<int>(transition.from);
}

// Each row runs in a fixture of its own and so begins with a new controller, which is following.
class FollowBottomTransitionTest : public FollowBottomControllerTest,
                                   public ::testing::WithParamInterface<TransitionCase> { };

State stateOf(const FollowBottomController& controller)
{
    if (controller.following()) {
        EXPECT_FALSE(controller.pending()) << "pending only while not following";
        return State::Following;
    }
    return controller.pending() ? State::AwayWithNewContent : State::Away;
}

TEST_P(FollowBottomTransitionTest, MovesAndCallsBackAsTheTableSays)
{
    const auto& transition = GetParam();
    if (transition.from != State::Following)
        scrollAway();
    // The order matters: content marked before scrolling away would be followed and not become
    // pending.
    if (transition.from == State::AwayWithNewContent)
        controller->markContentChanged();
    ASSERT_EQ(stateOf(*controller), transition.from);
    // Drops the signals emitted on the way to the starting state, so that only those of the event
    // are counted.
    changes.clear();
    frames.drawFrame();

    transition.apply(*controller, list);

    EXPECT_EQ(stateOf(*controller), transition.to);
    EXPECT_EQ(changes.count(), transition.callbacks);
}

void contentChanged(FollowBottomController& controller, test::ScriptedFollowList&)
{
    controller.markContentChanged();
}

// Captures by copy, because the returned function is stored in the table and runs long after this
// call. The controller argument goes unused: the scroll reaches it through the list's notify. The
// table puts the limit between 100, which is still near the end, and 101, which is far from it.
auto userScroll(Kind kind, qreal distanceFromEnd, Qt::Orientation axis = Qt::Vertical)
{
    return
        [=](FollowBottomController&, test::ScriptedFollowList& list) { list.userScroll(kind, distanceFromEnd, axis); };
}

void noticeTapped(FollowBottomController& controller, test::ScriptedFollowList&)
{
    controller.restoreFollowAndScroll();
}

using enum State;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, FollowBottomTransitionTest, ::testing::Values(
    TransitionCase{"content changed", Following, Following, 0, contentChanged},
    TransitionCase{"content changed", Away, AwayWithNewContent, 1, contentChanged},
    TransitionCase{"content changed", AwayWithNewContent, AwayWithNewContent, 0, contentChanged},
    TransitionCase{"update near the end", Following, Following, 0, userScroll(Kind::Update, 100)},
    TransitionCase{"update near the end", Away, Following, 1, userScroll(Kind::Update, 100)},
    TransitionCase{"overscroll near the end", AwayWithNewContent, Following, 1, userScroll(Kind::Overscroll, 0)},
    TransitionCase{"scroll end near the end", AwayWithNewContent, Following, 1, userScroll(Kind::End, 100)},
    TransitionCase{"update far from the end", Following, Away, 1, userScroll(Kind::Update, 101)},
    TransitionCase{"overscroll far from the end", Following, Away, 1, userScroll(Kind::Overscroll, 500)},
    TransitionCase{"update far from the end", Away, Away, 0, userScroll(Kind::Update, 600)},
    TransitionCase{"update far from the end", AwayWithNewContent, AwayWithNewContent, 0, userScroll(Kind::Update, 600)},
    TransitionCase{"scroll end far from the end", Following, Following, 0, userScroll(Kind::End, 500)},
    TransitionCase{"scroll end far from the end", AwayWithNewContent, AwayWithNewContent, 0, userScroll(Kind::End, 500)},
    TransitionCase{"scroll start far from the end", Following, Following, 0, userScroll(Kind::Start, 500)},
    TransitionCase{"scroll start near the end", Away, Away, 0, userScroll(Kind::Start, 0)},
    TransitionCase{"horizontal scroll", Following, Following, 0, userScroll(Kind::Update, 500, Qt::Horizontal)},
    TransitionCase{"horizontal scroll", Away, Away, 0, userScroll(Kind::Update, 0, Qt::Horizontal)},
    TransitionCase{"notice tapped", AwayWithNewContent, Following, 1, noticeTapped},
    TransitionCase{"notice tapped", Following, Following, 0, noticeTapped}));
// clang-format on

TEST_F(FollowBottomControllerTest, NewContentWhileAwayShowsTheNoticeOnceAndReturningFollowsAgain)
{
    scrollAway();
    list.calls.clear();
    // Scrolling away has itself emitted changed once.
    changes.clear();
    for (int entry = 0; entry < 3; ++entry) {
        list.grow(200);
        controller->markContentChanged();
    }
    frames.drawFrame();
    clock.advance(1s);
    EXPECT_TRUE(controller->pending());
    // The first of the three entries sets pending and emits; the other two find it already set.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(list.calls.isEmpty()) << "the list stays where the user left it";
    // 400 from scrolling away plus three entries of 200 each.
    EXPECT_EQ(list.distanceFromEnd(), 1000);

    // 80 is within the limit of 100, so this one scroll turns following on and clears pending,
    // with a single signal for both.
    list.userScroll(Kind::Update, 80);
    EXPECT_FALSE(controller->pending());
    EXPECT_EQ(changes.count(), 2);
    list.grow(200);
    controller->markContentChanged();
    frames.drawFrame();
    EXPECT_EQ(list.calls, QStringList{u"jump"_qs});
}

TEST_F(FollowBottomControllerTest, ATappedNoticeHidesAtOnceAndBringsTheListToItsEndAfterTheFrame)
{
    scrollAway();
    controller->markContentChanged();
    list.calls.clear();
    changes.clear();

    controller->restoreFollowAndScroll();
    EXPECT_FALSE(controller->pending());
    // Following and pending both change in this call, yet one signal covers them.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(list.calls.isEmpty());

    frames.drawFrame();
    EXPECT_EQ(list.calls, QStringList{u"jump"_qs});
    EXPECT_EQ(list.distanceFromEnd(), 0);
}

TEST_F(FollowBottomControllerTest, WithNoListAttachedAPassScrollsNothing)
{
    // Makes metrics() return nothing. The scripted list would still record a jump in this state,
    // so empty calls show that the controller never asked for one.
    list.attached = false;
    controller->markContentChanged();
    frames.drawFrame();
    clock.advance(1s);
    EXPECT_TRUE(list.calls.isEmpty());
    EXPECT_TRUE(controller->following());
}

struct Removal {
    const char* when;
    // Leaves the controller with one kind of work outstanding just before it is disposed of.
    std::function<void(FollowBottomController&, test::ManualFrameHook&, test::VirtualClock&)> before;
};

void PrintTo(const Removal& removal, std::ostream* out)
{
    *out << removal.when;
}

class FollowBottomRemovalTest : public FollowBottomControllerTest, public ::testing::WithParamInterface<Removal> { };

TEST_P(FollowBottomRemovalTest, ARemovedPanelScrollsNothingAndAsksForNoRebuild)
{
    GetParam().before(*controller, frames, clock);
    list.calls.clear();
    changes.clear();

    controller->dispose();
    // The timers are cancelled by dispose() itself, not merely ignored when they come due.
    EXPECT_EQ(clock.pendingTimers(), 0);
    // From here on comes whatever would normally emit a signal or start a pass: a scroll, a
    // change, a tap, then the frame, timers and animation end that may still be outstanding.
    scrollAway();
    controller->markContentChanged();
    controller->restoreFollowAndScroll();
    frames.drawFrame();
    clock.advance(1s);
    list.endAnimation();
    endTurn();

    EXPECT_TRUE(list.calls.isEmpty());
    EXPECT_EQ(changes.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Outstanding, FollowBottomRemovalTest,
    ::testing::Values(Removal{"with a frame outstanding",
                              [](auto& controller, auto&, auto&) { controller.markContentChanged(); }},
                      Removal{"with both timers pending",
                              [](auto& controller, auto& frames, auto&) {
                                  controller.markContentChanged();
                                  // Drawing the frame starts the timers, and as the clock stands
                                  // still, both remain pending.
                                  frames.drawFrame();
                              }},
                      Removal{"with the animation running", [](auto& controller, auto& frames, auto& clock) {
                                  controller.markContentChanged();
                                  frames.drawFrame();
                                  // Both timers have now fired, and the list holds the finished
                                  // callback of an animation that nothing has ended.
                                  clock.advance(100ms);
                              }}));

TEST_F(FollowBottomControllerTest, AControllerDestroyedWithAFrameOrAnimationOutstandingIsNeverCalled)
{
    controller->markContentChanged();
    frames.drawFrame();
    clock.advance(100ms);
    // The first pass has reached its animation, and this change adds a waiting frame, so both
    // kinds of callback exist when the controller goes.
    controller->markContentChanged();
    controller.reset();
    list.calls.clear();

    // The frame hook and the list own these callbacks and outlive the controller, so they still
    // run here and must not touch the destroyed object.
    frames.drawFrame();
    list.endAnimation();
    clock.advance(1s);
    endTurn();
    EXPECT_TRUE(list.calls.isEmpty());
}

} // namespace
} // namespace vantoro
