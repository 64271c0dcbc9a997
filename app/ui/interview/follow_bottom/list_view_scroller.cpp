/*
 * Measures and moves a list through its property, signal and method names, without needing its C++
 * type. Every change of contentY is reported to the listener, including those made by a jump or an
 * animation, so the listener has to tell them apart. At most one animation runs; a new scroll, the
 * user's grip or another list stops it first.
 */
#include "ui/interview/follow_bottom/list_view_scroller.h"

#include <QPropertyAnimation>
#include <QQuickItem>

#include <utility>

namespace vantoro {

ListViewScroller::ListViewScroller(Listener listener, QObject* parent)
    : QObject(parent)
    , m_listener(std::move(listener))
{
}

ListViewScroller::~ListViewScroller() = default;

void ListViewScroller::setList(QQuickItem* list)
{
    if (m_list == list)
        return;
    // Stopped before the switch, so the old animation's finished callback runs while the old list
    // is still set.
    stopAnimation();
    if (m_list)
        disconnect(m_list, nullptr, this, nullptr);
    m_list = list;
    if (!m_list)
        return;
    connect(m_list, SIGNAL(contentYChanged()), this, SLOT(contentYChanged()));
    connect(m_list, SIGNAL(movementStarted()), this, SLOT(movementStarted()));
    connect(m_list, SIGNAL(movementEnded()), this, SLOT(movementEnded()));
}

std::optional<ScrollMetrics> ListViewScroller::metrics() const
{
    if (!m_list)
        return std::nullopt;
    // A contentHeight of 1000 in a list 400 high, with no margins and originY 0, ends at 600. A
    // contentHeight of 200 would give -200, which is raised to the start.
    const qreal end = real("originY") + real("contentHeight") + real("bottomMargin") - m_list->height();
    return ScrollMetrics{real("contentY"), std::max(minScrollExtent(), end)};
}

void ListViewScroller::jumpToEnd()
{
    stopAnimation();
    // The list measures the entries near its end, which its estimated height may not know yet.
    QMetaObject::invokeMethod(m_list, "positionViewAtEnd");
}

void ListViewScroller::animateToEnd(std::chrono::milliseconds duration, std::function<void()> finished)
{
    stopAnimation();
    m_animation = std::make_unique<QPropertyAnimation>(m_list, "contentY");
    m_animation->setDuration(int(duration.count()));
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    // Needs a list, so callers check metrics() first. The target is read once and does not move
    // with entries added during the animation.
    m_animation->setEndValue(metrics()->maxScrollExtent);
    // A natural end and stop() both lead to Stopped, so one connection covers both.
    connect(m_animation.get(), &QAbstractAnimation::stateChanged, this,
            [finished = std::move(finished)](QAbstractAnimation::State state) {
                if (state == QAbstractAnimation::Stopped)
                    finished();
            });
    m_animation->start();
}

void ListViewScroller::contentYChanged()
{
    const ScrollMetrics now = *metrics();
    const bool beyond = now.pixels > now.maxScrollExtent || now.pixels < minScrollExtent();
    report(beyond ? ScrollNotification::Kind::Overscroll : ScrollNotification::Kind::Update);
}

void ListViewScroller::movementStarted()
{
    // The user took hold of the list.
    stopAnimation();
    // Reported after the stop, whose finished callback has by then ended the programmatic scroll,
    // so the movement that follows counts as the user's.
    report(ScrollNotification::Kind::Start);
}

void ListViewScroller::movementEnded()
{
    report(ScrollNotification::Kind::End);
}

void ListViewScroller::report(ScrollNotification::Kind kind)
{
    m_listener({kind, Qt::Vertical, *metrics()});
}

qreal ListViewScroller::real(const char* property) const
{
    // A property the item does not have reads as 0.
    return m_list->property(property).toReal();
}

qreal ListViewScroller::minScrollExtent() const
{
    // The start lies above the origin by the margin: originY 0 and topMargin 20 give -20.
    return real("originY") - real("topMargin");
}

void ListViewScroller::stopAnimation()
{
    // The member is emptied before stop() runs the finished callback, so a call from there finds
    // no animation to stop again.
    if (m_animation)
        std::exchange(m_animation, nullptr)->stop();
}

} // namespace vantoro
