/*
 * Builds the app's route table for a desktop platform and checks which paths can be opened
 * directly, first signed out and then signed in, both from the same table.
 */
#include "reachable_locations.h"
#include "routing/app_routes.h"
#include "routing/scripted_auth_repository.h"
#include "support/app_route_services.h"
#include "ui/core/platform/app_platform.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

TEST(ReachableLocationsTest, SignInPagesWhenSignedOutAndEveryPageWithoutARequiredExtraWhenSignedIn)
{
    const AppPlatform desktop(AppPlatformFlags::desktop());
    test::AppRouteServices services;
    test::ScriptedAuthRepository auth;
    const RouteTable table = appRoutes(services.context(desktop, auth));

    // Compared as a whole list, so an extra page or another order fails too.
    EXPECT_EQ(sandbox::reachableLocations(table, false),
              (QStringList{u"/landing"_qs, u"/login"_qs, u"/login/code"_qs}));

    // Checked by membership alone: a new page may join without a change here, as long as the named
    // ones stay in or out.
    const QStringList signedIn = sandbox::reachableLocations(table, true);
    for (const QString& shown : {u"/"_qs, u"/resumes"_qs, u"/settings"_qs, u"/settings/font-size"_qs,
                                 u"/copilot/interview/settings"_qs, u"/knowledge-base"_qs}) {
        EXPECT_TRUE(signedIn.contains(shown)) << shown.toStdString();
    }
    // Pages that need what the navigating screen hands over, and the sign-in pages.
    for (const QString& redirected : {u"/copilot/interview/session"_qs, u"/copilot/interview/jd-picker"_qs,
                                      u"/resumes/upload"_qs, u"/resumes/editor/experience"_qs, u"/login"_qs}) {
        EXPECT_FALSE(signedIn.contains(redirected)) << redirected.toStdString();
    }
}

} // namespace
} // namespace vantoro
