/*
 * Names the relay's states for QML, where the view model's state arrives as a plain int.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

namespace PcRelayViewState {
Q_NAMESPACE
QML_ELEMENT

enum Value { Idle, Starting, Running, Stopping, Failed };
Q_ENUM_NS(Value)
} // namespace PcRelayViewState

} // namespace vantoro
