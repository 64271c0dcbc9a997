/*
 * Decides whether a list follows its end and carries out each follow in steps. A content change
 * either sets pending or schedules a pass, which waits for the next frame, jumps to the end, jumps
 * again and then animates there. Scroll notifications turn following on or off, except while
 * m_programmaticScrolls is above 0, when they count as the controller's own. Following and pending
 * are never both true.
 */
#include "ui/interview/follow_bottom/follow_bottom_controller.h"

#include "ui/interview/follow_bottom/frame_hook.h"
#include "ui/interview/follow_bottom/scroll_notification.h"
#include "utils/clock.h"

#include <QPointer>

#include <utility>

namespace vantoro {

namespace {

// The user counts as at the end within this distance of it.
constexpr qreal kFollowNearEndPixels = 100;
// Both delays count from the first jump of a pass: the second jump comes at 50 ms, and the
// animation runs from about 100 to 250 ms.
constexpr std::chrono::milliseconds kFollowRejumpDelay{50};
constexpr std::chrono::milliseconds kFollowAnimationDelay{100};
constexpr std::chrono::milliseconds kFollowAnimationDuration{150};

} // namespace

FollowBottomController::FollowBottomController(FollowBottomList& list, FrameHook& frames, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_list(list)
    , m_frames(frames)
    , m_clock(clock)
{
}

FollowBottomController::~FollowBottomController()
{
    dispose();
}

void FollowBottomController::markContentChanged()
{
    if (m_disposed)
        return;
    if (m_following) {
        setPending(false);
        scheduleFollowScroll();
    } else {
        setPending(true);
    }
}

void FollowBottomController::handleScrollNotification(const ScrollNotification& notification)
{
    using Kind = ScrollNotification::Kind;
    if (notification.axis != Qt::Vertical || m_programmaticScrolls > 0 || notification.kind == Kind::Start)
        return;
    // With a maxScrollExtent of 1000, a position of 900 is still at the end and 899 is not. An End
    // farther away changes nothing, as the updates before it have already decided.
    if (notification.metrics.extentAfter() <= kFollowNearEndPixels)
        setFollowState(true, false);
    else if (notification.kind != Kind::End)
        setFollowState(false, m_pending);
}

void FollowBottomController::restoreFollowAndScroll()
{
    setFollowState(true, false);
    scheduleFollowScroll();
}

void FollowBottomController::setHeld(bool held)
{
    m_held = held;
    // However many steps were held back, the pointer's leaving starts a single pass.
    if (!held && std::exchange(m_followWaiting, false))
        scheduleFollowScroll();
}

bool FollowBottomController::waitWhileHeld()
{
    if (m_held)
        m_followWaiting = true;
    return m_held;
}

void FollowBottomController::dispose()
{
    m_disposed = true;
    cancelTimers();
}

void FollowBottomController::setFollowState(bool following, bool pending)
{
    if (m_following == following && m_pending == pending)
        return;
    m_following = following;
    m_pending = pending;
    if (!m_disposed)
        emit changed();
}

void FollowBottomController::setPending(bool pending)
{
    setFollowState(m_following, pending);
}

void FollowBottomController::scheduleFollowScroll()
{
    if (m_disposed || m_passScheduled)
        return;
    // Changes that arrive before the frame share one pass.
    m_passScheduled = true;
    m_frames.afterNextFrame([self = QPointer(this)] {
        if (self)
            self->runFollowPass();
    });
}

void FollowBottomController::runFollowPass()
{
    // Cleared before the checks, or an early return would block every later pass.
    m_passScheduled = false;
    if (m_disposed || !m_following)
        return;
    if (waitWhileHeld())
        return;
    jumpToTail();
    // A newer pass drops the timers of the one before, so the delays start over from its own jump.
    cancelTimers();
    m_rejumpTimer = m_clock.startTimer(kFollowRejumpDelay, false, [this] {
        if (!m_disposed && m_following && !waitWhileHeld())
            jumpToTail();
    });
    m_animationTimer = m_clock.startTimer(kFollowAnimationDelay, false, [this] {
        if (!m_disposed && m_following && !waitWhileHeld())
            animateToTail();
    });
}

void FollowBottomController::jumpToTail()
{
    if (!m_disposed && m_list.metrics()) {
        // Raised before the jump, because the list can report its new position from inside the
        // call.
        ++m_programmaticScrolls;
        m_list.jumpToEnd();
        // The jump's own notifications arrive within this turn of the event loop; a posted call
        // runs right after it, where a zero timer may wait for the loop's next timer check.
        QMetaObject::invokeMethod(this, [this] { --m_programmaticScrolls; }, Qt::QueuedConnection);
    }
    syncTailState();
}

void FollowBottomController::animateToTail()
{
    if (m_disposed || !m_list.metrics())
        return;
    // Stays raised until the animation ends or is interrupted. The callback then reads the
    // position itself, since the reports in between were ignored.
    ++m_programmaticScrolls;
    m_list.animateToEnd(kFollowAnimationDuration, [self = QPointer(this)] {
        if (!self)
            return;
        --self->m_programmaticScrolls;
        self->syncTailState();
    });
}

void FollowBottomController::syncTailState()
{
    if (m_disposed)
        return;
    // This only turns following on; a position far from the end leaves the state as it was.
    if (const auto metrics = m_list.metrics(); metrics && metrics->extentAfter() <= kFollowNearEndPixels)
        setFollowState(true, false);
}

void FollowBottomController::cancelTimers()
{
    m_rejumpTimer.reset();
    m_animationTimer.reset();
}

} // namespace vantoro
