/*
 * Puts the badge tones in a namespace registered with QML, whose enum values index nothing but
 * select a colour pair in colors().
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

namespace AppBadgeTone {
Q_NAMESPACE
QML_ELEMENT

enum Value { Neutral, Success, Warning, Danger, Accent, Live };
Q_ENUM_NS(Value)

struct Colors {
    QColor fill;
    // Text and icon.
    QColor content;
};

[[nodiscard]] Colors colors(Value tone);
[[nodiscard]] QString toString(Value tone);
} // namespace AppBadgeTone

} // namespace vantoro
