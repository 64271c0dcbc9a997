#pragma once

#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>

namespace vantoro {

// Where a vertical list stands, in logical pixels.
struct ScrollMetrics {
    qreal pixels = 0;
    qreal maxScrollExtent = 0;

    // The distance from the visible part to the end of the list.
    [[nodiscard]] qreal extentAfter() const { return std::max<qreal>(0, maxScrollExtent - pixels); }
};

// The scroll position of the list that a follow-bottom controller keeps at its end.
class FollowBottomList {
public:
    virtual ~FollowBottomList() = default;
    FollowBottomList(const FollowBottomList&) = delete;
    FollowBottomList& operator=(const FollowBottomList&) = delete;

    // None while no list is attached.
    [[nodiscard]] virtual std::optional<ScrollMetrics> metrics() const = 0;
    virtual void jumpToEnd() = 0;
    // Eases out to the end; `finished` runs once, when the animation ends or is interrupted.
    virtual void animateToEnd(std::chrono::milliseconds duration, std::function<void()> finished) = 0;

protected:
    FollowBottomList() = default;
};

} // namespace vantoro
