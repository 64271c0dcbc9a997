/*
 * Lets code that knows only FollowBottomList scroll a QML item, while the item's own movements
 * travel the other way, through the listener.
 */
#pragma once

#include "ui/interview/follow_bottom/follow_bottom_list.h"
#include "ui/interview/follow_bottom/scroll_notification.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QPropertyAnimation;
class QQuickItem;

namespace vantoro {

// The scroll position of a QML ListView: jumps and eases it to its end, and reports how it scrolls.
class ListViewScroller final : public QObject, public FollowBottomList {
    Q_OBJECT

public:
    using Listener = std::function<void(const ScrollNotification&)>;

    explicit ListViewScroller(Listener listener, QObject* parent = nullptr);
    ~ListViewScroller() override;

    void setList(QQuickItem* list);

    [[nodiscard]] std::optional<ScrollMetrics> metrics() const override;
    void jumpToEnd() override;
    void animateToEnd(std::chrono::milliseconds duration, std::function<void()> finished) override;

private slots:
    // These slots are connected by name at run time, so a rename here must be repeated in setList.
    void contentYChanged();
    void movementStarted();
    void movementEnded();

private:
    void report(ScrollNotification::Kind kind);
    [[nodiscard]] qreal real(const char* property) const;
    // The smallest contentY at rest, which is also the lower bound of maxScrollExtent.
    [[nodiscard]] qreal minScrollExtent() const;
    void stopAnimation();

    Listener m_listener;
    QPointer<QQuickItem> m_list;
    // One that ended by itself stays here until the next stop, which then has no effect on it.
    std::unique_ptr<QPropertyAnimation> m_animation;
};

} // namespace vantoro
