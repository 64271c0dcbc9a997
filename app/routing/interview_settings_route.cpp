/*
 * Gathers everything a copilot view model needs and hands it, with the route state and the page's
 * actions, to a host made for each visit. One platform question, whether this device captures
 * native audio, decides how the audio arrives: through the capture messenger or through a relay
 * client.
 */
#include "routing/interview_settings_route.h"

#include "config/build_settings.h"
#include "data/repositories/jd_analysis/jd_analysis_repository.h"
#include "data/services/interview_session/http_interview_edge_latency_probe.h"
#include "platform/pc_relay/web_socket_pc_relay_client.h"
#include "routing/app_routes.h"
#include "routing/router.h"
#include "ui/core/platform/app_platform.h"
#include "ui/interview/interview_settings_route_host.h"

#include <QNetworkAccessManager>

namespace vantoro {

PageBuilder interviewSettingsPage(const AppRouteContext& context)
{
    return [context](const RouteState& state, Router& router) {
        Clock& clock = context.clock;
        // Held by value so that the probe factory below can copy it and still work after this
        // build has returned.
        const HttpClientFactory httpClients = context.copilot.httpClients;
        // Read once so the two choices that depend on it cannot disagree: when true, the messenger
        // is set and the relay factory is empty; when false, the messenger is null and the relay
        // factory is set.
        const bool capturesNativeAudio = context.platform.capturesNativeAudio();
        CopilotViewModelServices services{
            .analytics = context.copilot.analytics,
            .appSettings = context.settings,
            .preferences = context.copilot.interviewPreferences,
            .sessions = context.interviewSessions,
            .catalogs = context.interviewCatalogs,
            .resumes = context.resumes,
            .ratings = context.ratings,
            .clock = clock,
            .serviceBaseUrl = context.build.serviceBaseUrl,
            .captureMessenger = capturesNativeAudio ? &context.copilot.messenger : nullptr,
            .microphoneRecorders = context.copilot.microphoneRecorders,
            .latencyProbes =
                [httpClients, &clock] {
                    // Each call makes a new probe with one warm-up and three measured attempts, so
                    // four attempts, each limited to three seconds.
                    return std::make_unique<HttpInterviewEdgeLatencyProbe>(
                        httpClients, clock,
                        InterviewEdgeLatencyProbeOptions{
                            .warmUpAttempts = 1, .measuredAttempts = 3, .attemptTimeout = std::chrono::seconds(3)});
                },
            // The phone takes the desktop's audio over the relay; the desktop captures its own.
            .relayClients = capturesNativeAudio ? PcRelayClientFactory() : webSocketPcRelayClientFactory(clock),
        };
        // The services are moved, so they must not be used after this. The analyses are passed as
        // a function, which asks the repository again at each call, and the microphone permission
        // is dereferenced, so it must be set by the time this page is built.
        return PageRoute{
            .name = u"InterviewSettingsScreen"_qs,
            .page = QUrl(u"qrc:/qt/qml/Vantoro/ui/interview/InterviewSettingsRoutePage.qml"_qs),
            .viewModel = std::make_unique<InterviewSettingsRouteHost>(
                std::move(services), state,
                InterviewSettingsActions::Services{
                    .dialogs = context.dialogs,
                    .navigator = router,
                    .notifications = context.notifications,
                    .jdAnalyses = [&jdAnalyses = context.jdAnalyses] { return jdAnalyses.listAllAttempts(); },
                    .microphonePermission = *context.copilot.microphonePermission,
                }),
        };
    };
}

} // namespace vantoro
