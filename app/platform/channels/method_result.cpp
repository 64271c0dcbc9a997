/*
 * Each factory names the variant alternative it builds in place, so a result holds exactly one
 * outcome; for notImplemented both value() and exception() return null, which is how callers
 * recognise it.
 */
#include "platform/channels/method_result.h"

namespace vantoro {

MethodResult::MethodResult(Outcome outcome)
    : m_outcome(std::move(outcome))
{
}

MethodResult MethodResult::success(QVariant value)
{
    return MethodResult(Outcome(std::in_place_type<QVariant>, std::move(value)));
}

MethodResult MethodResult::error(QString code, std::optional<QString> message, QVariant details)
{
    return MethodResult(
        Outcome(std::in_place_type<PlatformException>, std::move(code), std::move(message), std::move(details)));
}

MethodResult MethodResult::notImplemented()
{
    return MethodResult(Outcome(std::in_place_type<NotImplemented>));
}

} // namespace vantoro
