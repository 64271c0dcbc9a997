#pragma once

#include "ui/interview/follow_bottom/follow_bottom_list.h"
#include "ui/interview/follow_bottom/scroll_notification.h"

#include <QStringList>

#include <utility>

namespace vantoro::test {

// A list whose content the test grows and scrolls. Like a real list, it reports its own jumps
// and animations as scrolls, passing through positions far from the end on the way.
class ScriptedFollowList final : public FollowBottomList {
public:
    using Kind = ScrollNotification::Kind;

    [[nodiscard]] std::optional<ScrollMetrics> metrics() const override
    {
        return attached ? std::optional(m_metrics) : std::nullopt;
    }

    void jumpToEnd() override
    {
        calls << u"jump"_qs;
        report(Kind::Update, 0);
        m_metrics.pixels = m_metrics.maxScrollExtent;
        report(Kind::Update, m_metrics.pixels);
    }

    void animateToEnd(std::chrono::milliseconds duration, std::function<void()> finished) override
    {
        calls << u"animate %1 ms"_qs.arg(duration.count());
        m_animationFinished = std::move(finished);
        report(Kind::Update, 0);
    }

    // Ends the running animation where it stands (interrupted) or at the end.
    void endAnimation(bool atEnd = true)
    {
        if (atEnd)
            m_metrics.pixels = m_metrics.maxScrollExtent;
        report(Kind::End, m_metrics.pixels);
        if (auto finished = std::exchange(m_animationFinished, {}))
            finished();
    }

    void grow(qreal pixels) { m_metrics.maxScrollExtent += pixels; }

    void userScroll(Kind kind, qreal distanceFromEnd, Qt::Orientation axis = Qt::Vertical)
    {
        m_metrics.pixels = m_metrics.maxScrollExtent - distanceFromEnd;
        report(kind, m_metrics.pixels, axis);
    }

    [[nodiscard]] qreal distanceFromEnd() const { return m_metrics.extentAfter(); }

    std::function<void(const ScrollNotification&)> notify;
    bool attached = true;
    QStringList calls;

private:
    void report(Kind kind, qreal pixels, Qt::Orientation axis = Qt::Vertical)
    {
        if (notify)
            notify({kind, axis, {pixels, m_metrics.maxScrollExtent}});
    }

    ScrollMetrics m_metrics{1000, 1000};
    std::function<void()> m_animationFinished;
};

} // namespace vantoro::test
