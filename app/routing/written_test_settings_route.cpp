/*
 * Makes the written-test settings page: each call gathers one bundle of services for the test and
 * one for the screen, then hands both, with the route state, to a new route host.
 */
#include "routing/written_test_settings_route.h"

#include "routing/app_routes.h"
#include "routing/router.h"
#include "ui/written_test/written_test_settings_route_host.h"

#include <QUrl>

namespace vantoro {

PageBuilder writtenTestSettingsPage(const AppRouteContext& context)
{
    return [context](const RouteState& state, Router& router) {
        // Both bundles are built inside the lambda because they are moved into the host below; the
        // builder must be able to run again for the next page.
        WrittenTestCopilotServices services{
            .analytics = context.copilot.analytics,
            .preferences = context.copilot.interviewPreferences,
            .writtenTests = context.writtenTests,
            .ratings = context.ratings,
            .clock = context.clock,
        };
        WrittenTestSettingsScreenServices screen{
            .navigator = router,
            .dialogs = context.dialogs,
            .notifications = context.notifications,
            .reader = context.pairingAddressReader,
        };
        return PageRoute{
            .name = u"WrittenTestSettingsScreen"_qs,
            .page = QUrl(u"qrc:/qt/qml/Vantoro/ui/written_test/settings/WrittenTestSettingsRoutePage.qml"_qs),
            .viewModel = std::make_unique<WrittenTestSettingsRouteHost>(std::move(services), std::move(screen), state),
        };
    };
}

} // namespace vantoro
