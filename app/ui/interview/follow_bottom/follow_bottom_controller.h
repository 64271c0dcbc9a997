#pragma once

#include <QObject>

#include <memory>

namespace vantoro {

class Clock;
class FollowBottomList;
class FrameHook;
class TimerHandle;
struct ScrollNotification;

// Keeps a growing list at its end while the user has not scrolled away from it, and notes new
// content that arrives while the user reads older entries.
class FollowBottomController final : public QObject {
    Q_OBJECT

public:
    FollowBottomController(FollowBottomList& list, FrameHook& frames, Clock& clock, QObject* parent = nullptr);
    ~FollowBottomController() override;

    [[nodiscard]] bool following() const { return m_following; }
    // Content changed while not following; the notice shows.
    [[nodiscard]] bool pending() const { return m_pending; }

    void markContentChanged();
    void handleScrollNotification(const ScrollNotification& notification);
    // The notice was tapped.
    void restoreFollowAndScroll();
    // The pointer rests on the list: a follow waits until it leaves, so the entry under it stays
    // where it is and a click lands where the user aimed.
    void setHeld(bool held);
    void dispose();

signals:
    // Following or pending changed.
    void changed();

private:
    void setFollowState(bool following, bool pending);
    void setPending(bool pending);
    void scheduleFollowScroll();
    void runFollowPass();
    // Notes a follow for when the pointer leaves; true while it rests on the list.
    [[nodiscard]] bool waitWhileHeld();
    void jumpToTail();
    void animateToTail();
    void syncTailState();
    void cancelTimers();

    FollowBottomList& m_list;
    FrameHook& m_frames;
    Clock& m_clock;
    bool m_following = true;
    bool m_pending = false;
    bool m_passScheduled = false;
    bool m_held = false;
    // A follow the pointer held back.
    bool m_followWaiting = false;
    // Scrolls of the controller still running; their notifications are not the user's.
    int m_programmaticScrolls = 0;
    bool m_disposed = false;
    std::unique_ptr<TimerHandle> m_rejumpTimer;
    std::unique_ptr<TimerHandle> m_animationTimer;
};

} // namespace vantoro
