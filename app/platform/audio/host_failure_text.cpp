#include "platform/audio/host_failure_text.h"

#include "platform/channels/platform_exception.h"

namespace vantoro {

QString hostFailureText(const Failure& failure)
{
    const auto* platform = dynamic_cast<const PlatformException*>(failure.get());
    if (platform && platform->message() && !platform->message()->isEmpty())
        return *platform->message();
    return failure->toString();
}

} // namespace vantoro
