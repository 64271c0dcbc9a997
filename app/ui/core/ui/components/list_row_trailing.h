#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

namespace ListRowTrailing {
Q_NAMESPACE
QML_ELEMENT

enum Value { Nothing, Chevron, Custom };
Q_ENUM_NS(Value)

// A given trailing component always wins, even an empty one; a tappable row without one
// shows the chevron.
[[nodiscard]] constexpr Value forRow(bool hasTrailing, bool tappable)
{
    if (hasTrailing)
        return Custom;
    return tappable ? Chevron : Nothing;
}
} // namespace ListRowTrailing

} // namespace vantoro
