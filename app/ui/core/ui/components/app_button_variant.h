#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

namespace AppButtonVariant {
Q_NAMESPACE
QML_ELEMENT

enum Value { Primary, Secondary, Text, Danger };
Q_ENUM_NS(Value)

struct Colors {
    QColor fill;
    QColor label;
    // Transparent when the variant has no border.
    QColor border;
};

[[nodiscard]] Colors colors(Value variant);
[[nodiscard]] QString toString(Value variant);
} // namespace AppButtonVariant

} // namespace vantoro
