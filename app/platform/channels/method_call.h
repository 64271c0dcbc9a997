#pragma once

#include <QString>
#include <QVariant>

namespace vantoro {

// A call that crossed a method channel.
struct MethodCall {
    QString method;
    QVariant arguments;
};

} // namespace vantoro
