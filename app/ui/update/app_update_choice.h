#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

// How an update dialog ended.
namespace AppUpdateChoice {
Q_NAMESPACE
QML_ELEMENT

enum Value {
    NotShown, // the decision has no https page to offer
    Dismissed, // closed without updating, however it was closed
    OpenedUpdatePage, // the user chose to update and the page went to the browser
};
Q_ENUM_NS(Value)
} // namespace AppUpdateChoice

} // namespace vantoro
