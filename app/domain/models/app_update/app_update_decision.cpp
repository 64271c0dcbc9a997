/*
 * Turns an update action into its qualified text form, such as "AppUpdateAction.none".
 */
#include "domain/models/app_update/app_update_decision.h"

namespace vantoro {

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
    // Leaves the switch so that the final return also covers a value outside the enumeration.
    case AppUpdateAction::unsupported:
        break;
    }
    return u"AppUpdateAction.unsupported"_qs;
}

} // namespace vantoro
