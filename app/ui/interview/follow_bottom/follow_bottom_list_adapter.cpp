/*
 * Wires the scroller, the frame hook, the controller and the content watch together for one QML
 * list. Property writes are handed down to them, and scroll reports reach the controller, whose
 * changed signal is passed on.
 */
#include "ui/interview/follow_bottom/follow_bottom_list_adapter.h"

#include "utils/clock.h"

namespace vantoro {

FollowBottomListAdapter::FollowBottomListAdapter(QObject* parent)
    : FollowBottomListAdapter(nullptr, parent)
{
}

FollowBottomListAdapter::FollowBottomListAdapter(Clock& clock, QObject* parent)
    : FollowBottomListAdapter(&clock, parent)
{
}

// The listener names m_controller before it is built, which works because nothing is reported
// until setList connects a list. m_ownClock is declared ahead of the controller, which holds a
// reference to the clock, and so outlives it.
FollowBottomListAdapter::FollowBottomListAdapter(Clock* clock, QObject* parent)
    : QObject(parent)
    , m_ownClock(clock ? nullptr : std::make_unique<SystemClock>())
    , m_scroller(
          [this](const ScrollNotification& notification) { m_controller.handleScrollNotification(notification); })
    , m_controller(m_scroller, m_frames, clock ? *clock : *m_ownClock)
{
    connect(&m_controller, &FollowBottomController::changed, this, &FollowBottomListAdapter::changed);
}

void FollowBottomListAdapter::setList(QQuickItem* list)
{
    if (m_list == list)
        return;
    m_list = list;
    m_scroller.setList(list);
    m_frames.setItem(list);
    emit listChanged();
}

void FollowBottomListAdapter::setContentKey(const QVariant& key)
{
    if (m_contentKey == key)
        return;
    m_contentKey = key;
    // A string key means entries unless it is empty; other keys are read as numbers, so 0 means
    // none and 7 means some.
    const bool hasEntries = key.typeId() == QMetaType::QString ? !key.toString().isEmpty() : key.toLongLong() != 0;
    m_contentWatch.update(key, hasEntries);
    emit contentKeyChanged();
}

void FollowBottomListAdapter::setHeld(bool held)
{
    if (held == m_held)
        return;
    m_held = held;
    m_controller.setHeld(held);
    emit heldChanged();
}

void FollowBottomListAdapter::restoreFollowAndScroll()
{
    m_controller.restoreFollowAndScroll();
}

} // namespace vantoro
