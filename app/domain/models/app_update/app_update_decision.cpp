#include "domain/models/app_update/app_update_decision.h"

#include "data/services/api/model/app_update/app_update_check_response_api_model.h"

namespace vantoro {

namespace {

AppUpdateAction actionFromWire(const QString& wire)
{
    if (wire == u"none")
        return AppUpdateAction::none;
    if (wire == u"optional_update")
        return AppUpdateAction::optionalUpdate;
    if (wire == u"force_update")
        return AppUpdateAction::forceUpdate;
    if (wire == u"config_error")
        return AppUpdateAction::configError;
    return AppUpdateAction::unsupported;
}

} // namespace

QString describe(AppUpdateAction action)
{
    switch (action) {
    case AppUpdateAction::none:
        return u"AppUpdateAction.none"_qs;
    case AppUpdateAction::optionalUpdate:
        return u"AppUpdateAction.optionalUpdate"_qs;
    case AppUpdateAction::forceUpdate:
        return u"AppUpdateAction.forceUpdate"_qs;
    case AppUpdateAction::configError:
        return u"AppUpdateAction.configError"_qs;
    case AppUpdateAction::unsupported:
        break;
    }
    return u"AppUpdateAction.unsupported"_qs;
}

AppVersionRef AppVersionRef::fromApi(const AppUpdateVersionRefApiModel& model)
{
    return AppVersionRef{.version = model.version, .build = model.build};
}

AppUpdateDecision AppUpdateDecision::fromApi(const AppUpdateCheckResponseApiModel& response)
{
    return AppUpdateDecision{
        .action = actionFromWire(response.action),
        .current = AppVersionRef::fromApi(response.current),
        .target = AppVersionRef::fromApi(response.targetRelease),
        .primaryUrl = response.urls.primary,
        .downloadUrl = response.urls.downloadUrl,
        .sha256 = response.artifact.sha256,
        .sizeBytes = response.artifact.sizeBytes,
        .messageTitle = response.message.title,
        .messageBody = response.message.body,
        .cacheTtlSeconds = response.cacheTtlSeconds >= 1 ? response.cacheTtlSeconds : kFallbackCacheTtlSeconds,
    };
}

} // namespace vantoro
