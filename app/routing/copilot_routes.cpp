/*
 * Makes the builders for the copilot's main page, the pairing scanner and the page shown where a
 * copilot feature is unavailable. Each builder makes a new view model whenever its page is built,
 * from the shared services in the context and the router it is then given.
 */
#include "routing/copilot_routes.h"

#include "routing/router.h"
#include "ui/core/navigation/route_extra_values.h"
#include "ui/core/platform/app_platform.h"
#include "ui/interview/copilot_entry_actions_impl.h"
#include "ui/interview/copilot_main_screen_model.h"
#include "ui/interview/copilot_unavailable_screen_model.h"
#include "ui/written_test/pairing_scanner/camera_qr_scanner_controller.h"
#include "ui/written_test/pairing_scanner/written_test_pairing_scanner_model.h"

namespace vantoro {

namespace {

// Only for pages in the interview folder; the scanner page lies in another one and spells out its
// full address.
QUrl copilotScreenPage(const QString& file)
{
    return QUrl(u"qrc:/qt/qml/Vantoro/ui/interview/"_qs + file);
}

} // namespace

// The result refers to the router and the context's services, so it must not outlive them; the
// main page's model takes ownership of it.
std::unique_ptr<CopilotEntryActions> copilotEntryActions(const AppRouteContext& context, Router& router)
{
    return std::make_unique<CopilotEntryActionsImpl>(router, context.dialogs, context.platform);
}

PageBuilder copilotMainPage(const AppRouteContext& context)
{
    // The context is captured by copy because the builder runs after the caller's context may be
    // gone. The copy's reference members still point at the same shared services.
    return [context](const RouteState& /*state*/, Router& router) {
        return PageRoute{
            .name = u"CopilotMainScreen"_qs,
            .page = copilotScreenPage(u"CopilotMainScreen.qml"_qs),
            // The desktop program is offered only where it is not the one running.
            .viewModel = std::make_unique<CopilotMainScreenModel>(
                copilotEntryActions(context, router), context.launcher, context.website, !context.platform.isDesktop()),
        };
    };
}

PageBuilder pairingScannerPage(const AppRouteContext& context)
{
    return [context](const RouteState& state, Router& router) {
        // An extra that is absent or of another type means a written test, so a caller must pass
        // the purpose only for something else.
        const PcRelayPurpose purpose
            = route_extra::as<PcRelayPurpose>(state.extra).value_or(PcRelayPurpose::writtenTest);
        // The camera gateway and the controller are made anew for each build, so two visits to the
        // scanner share no camera state.
        return PageRoute{
            .name = u"WrittenTestPairingScannerScreen"_qs,
            .page = QUrl(u"qrc:/qt/qml/Vantoro/ui/written_test/pairing_scanner/WrittenTestPairingScannerScreen.qml"_qs),
            .viewModel = std::make_unique<WrittenTestPairingScannerModel>(
                purpose,
                WrittenTestPairingScannerModel::Services{
                    .reader = context.pairingAddressReader,
                    .gateway = std::make_shared<GrantedCameraPermissionGateway>(),
                    .controller = std::make_shared<CameraQrScannerController>(),
                    .navigator = router,
                    .dialogs = context.dialogs,
                }),
        };
    };
}

PageBuilder copilotUnavailablePage()
{
    // Captures nothing, so the same builder can stand behind several routes, whatever their state
    // holds.
    return [](const RouteState& /*state*/, Router& router) {
        return PageRoute{
            .name = u"CopilotUnavailableScreen"_qs,
            .page = copilotScreenPage(u"CopilotUnavailableScreen.qml"_qs),
            .viewModel = std::make_unique<CopilotUnavailableScreenModel>(router),
        };
    };
}

} // namespace vantoro
