#include "platform/audio/host_failure_text.h"

#include "platform/channels/platform_exception.h"
#include "utils/logging.h"

namespace vantoro {

namespace {
VANTORO_LOGGING_CATEGORY(lcHostFailure, "HostFailure")
} // namespace

QString hostFailureText(const Failure& failure)
{
    const auto* platform = dynamic_cast<const PlatformException*>(failure.get());
    if (platform && platform->message() && !platform->message()->isEmpty())
        return *platform->message();
    // Without the host's words the failure's text form is for the log, not for the user.
    qCWarning(lcHostFailure).noquote() << failure->toString();
    return u"电脑端音频服务没有响应，请重新启动 Vantoro 后再试。"_qs;
}

} // namespace vantoro
