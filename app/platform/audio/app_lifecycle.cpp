/*
 * Hands the parent to QObject, whose object tree can own the lifecycle.
 */
#include "platform/audio/app_lifecycle.h"

namespace vantoro {

AppLifecycle::AppLifecycle(QObject* parent)
    : QObject(parent)
{
}

} // namespace vantoro
