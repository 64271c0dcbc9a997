/*
 * Pairs the platform's update body with the updaters at hand, and falls back to the plain body
 * when the matching one is null.
 */
#include "ui/update/app_updaters.h"

namespace vantoro {

AppUpdaters AppUpdaters::of(const AppPlatform& platform, DesktopAutoUpdater* desktop)
{
    // The other two updaters stay null, so a platform naming either installer gets the plain body.
    return AppUpdaters{.body = platform.flags().updateBody, .desktop = desktop};
}

AppUpdateBody::Value AppUpdaters::shownBody() const
{
    const bool hasUpdater = (body == AppUpdateBody::SelfUpdateBanner && desktop)
        || (body == AppUpdateBody::WindowsInstaller && windows) || (body == AppUpdateBody::AndroidInstaller && android);
    return hasUpdater ? body : AppUpdateBody::Plain;
}

} // namespace vantoro
