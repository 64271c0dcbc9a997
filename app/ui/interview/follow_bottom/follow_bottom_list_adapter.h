#pragma once

#include "ui/interview/follow_bottom/follow_bottom_content_watch.h"
#include "ui/interview/follow_bottom/follow_bottom_controller.h"
#include "ui/interview/follow_bottom/list_view_scroller.h"
#include "ui/interview/follow_bottom/quick_window_frame_hook.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariant>

#include <memory>

namespace vantoro {

class Clock;

// Keeps a QML ListView at its newest entry while the user has not scrolled away. The panel
// binds `contentKey` to what says its content changed (the number of questions, the transcript's
// signature key; zero or empty while the list has no entries) and shows its notice while `pending`.
class FollowBottomListAdapter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* list READ list WRITE setList NOTIFY listChanged)
    Q_PROPERTY(QVariant contentKey READ contentKey WRITE setContentKey NOTIFY contentKeyChanged)
    Q_PROPERTY(bool following READ following NOTIFY changed)
    Q_PROPERTY(bool pending READ pending NOTIFY changed)
    // The pointer rests on the list (FollowBottomController::setHeld).
    Q_PROPERTY(bool held READ held WRITE setHeld NOTIFY heldChanged)

public:
    explicit FollowBottomListAdapter(QObject* parent = nullptr);
    explicit FollowBottomListAdapter(Clock& clock, QObject* parent = nullptr);

    [[nodiscard]] QQuickItem* list() const { return m_list; }
    void setList(QQuickItem* list);
    [[nodiscard]] QVariant contentKey() const { return m_contentKey; }
    void setContentKey(const QVariant& key);
    [[nodiscard]] bool following() const { return m_controller.following(); }
    [[nodiscard]] bool pending() const { return m_controller.pending(); }
    [[nodiscard]] bool held() const { return m_held; }
    void setHeld(bool held);

    // The notice was tapped.
    Q_INVOKABLE void restoreFollowAndScroll();

signals:
    void listChanged();
    void contentKeyChanged();
    void heldChanged();
    void changed();

private:
    // Runs on the system clock when given none.
    FollowBottomListAdapter(Clock* clock, QObject* parent);

    std::unique_ptr<Clock> m_ownClock;
    QPointer<QQuickItem> m_list;
    QVariant m_contentKey;
    bool m_held = false;
    ListViewScroller m_scroller;
    QuickWindowFrameHook m_frames;
    FollowBottomController m_controller;
    FollowBottomContentWatch<QVariant> m_contentWatch{m_controller};
};

} // namespace vantoro
