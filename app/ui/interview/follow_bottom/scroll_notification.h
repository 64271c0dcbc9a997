#pragma once

#include "ui/interview/follow_bottom/follow_bottom_list.h"

#include <Qt>

namespace vantoro {

// One report of a list's scrolling.
struct ScrollNotification {
    enum class Kind { Start, Update, Overscroll, End };

    Kind kind = Kind::Update;
    Qt::Orientation axis = Qt::Vertical;
    ScrollMetrics metrics;
};

} // namespace vantoro
