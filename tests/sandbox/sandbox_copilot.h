#pragma once

#include "config/dependency_scope.h"
#include "data/repositories/interview/interview_catalog_repository.h"
#include "data/repositories/interview/interview_preferences_repository.h"
#include "data/repositories/interview/interview_session_repository.h"
#include "data/repositories/resume/resume_repository.h"
#include "data/repositories/user/user_rating_repository.h"
#include "data/services/analytics/app_analytics_service.h"
#include "data/services/app_settings/app_settings_provider.h"
#include "data/services/interview_session/http_interview_edge_latency_probe.h"
#include "interview_session_script.h"
#include "support/eventually.h"
#include "support/scripted_audio_recorder.h"
#include "support/scripted_capture_host.h"
#include "ui/interview/copilot_view_model.h"
#include "utils/clock.h"

#include <gtest/gtest.h>

#include <memory>

namespace vantoro::test {

// The desktop's copilot view model on a signed-in app's services, its capture through a scripted
// host on `captureMessenger`, loaded from the sandbox at `serviceBaseUrl`.
inline std::unique_ptr<CopilotViewModel> makeSandboxCopilotViewModel(DependencyScope& scope, Clock& clock,
                                                                     Clock& wallClock, const QUrl& serviceBaseUrl,
                                                                     BinaryMessenger& captureMessenger,
                                                                     ScriptedAudioRecorders& recorders)
{
    auto viewModel = std::make_unique<CopilotViewModel>(CopilotViewModelServices{
        .analytics = scope.get<AppAnalyticsService>(),
        .appSettings = scope.get<AppSettingsProvider>(),
        .preferences = scope.get<InterviewPreferencesRepository>(),
        .sessions = scope.get<InterviewSessionRepository>(),
        .catalogs = scope.get<InterviewCatalogRepository>(),
        .resumes = scope.get<ResumeRepository>(),
        .ratings = scope.get<UserRatingRepository>(),
        .clock = clock,
        .serviceBaseUrl = serviceBaseUrl,
        .captureMessenger = &captureMessenger,
        .microphoneRecorders = recorders.factory(),
        .latencyProbes =
            [&scope, &wallClock] {
                // Pings are timed on the wall clock: the sandbox's delays are real.
                return std::make_unique<HttpInterviewEdgeLatencyProbe>(scope.get<HttpClientFactory>(), wallClock);
            },
    });
    EXPECT_TRUE(eventually([&] { return !viewModel->load()->running(); }));
    return viewModel;
}

// The sandbox takes a scripted step per 1.5 s of one source's audio: 20 ms frames of 16 kHz
// 16-bit mono, as the host sends them. `sequence` counts the frames sent so far.
inline void sendAudioForSteps(ScriptedCaptureHost& host, qint64& sequence, int steps)
{
    const int frames = steps * static_cast<int>(sandbox::interview_session_script::kAudioMsPerStep) / 20;
    for (int frame = 0; frame < frames; ++frame)
        host.sendFrame(u"system"_qs, QByteArray(640, '\0'), sequence++);
}

} // namespace vantoro::test
