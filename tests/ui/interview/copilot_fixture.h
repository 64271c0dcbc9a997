#pragma once

#include "data/repositories/interview/interview_preferences_repository.h"
#include "data/repositories/interview/interview_repository.h"
#include "data/repositories/user/user_rating_repository.h"
#include "data/services/api/api_test_fixture.h"
#include "data/services/api/interview_api_service.h"
#include "data/services/api/user_api_service.h"
#include "data/services/app_settings/app_settings_provider.h"
#include "data/services/interview_session/interview_edge_latency_probe.h"
#include "platform/channels/local_messenger_pair.h"
#include "support/fake_interview_routes.h"
#include "support/memory_preference_store.h"
#include "support/recording_analytics.h"
#include "support/scripted_audio_recorder.h"
#include "support/scripted_capture_host.h"
#include "ui/interview/copilot_view_model.h"
#include "utils/completer.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <utility>

namespace vantoro::test {

// Pings answered when the test says so, each with the time it says.
class HeldLatencyProbe final : public InterviewEdgeLatencyProbe {
public:
    using Answer = Result<std::optional<std::chrono::microseconds>>;

    QCoro::Task<Answer> measure(QString address) override
    {
        asked << address;
        Completer<Answer> answer;
        pending.append({address, answer});
        co_return co_await answer.future();
    }
    void close() override { ++closes; }

    // Answers every ping still held as unreachable, so no measurement waits past the test.
    void answerAllUnreachable()
    {
        while (!pending.isEmpty())
            answer(pending.first().first, Ok{std::optional<std::chrono::microseconds>()});
    }

    // Answers the oldest unanswered ping of `address`.
    void answer(const QString& address, Answer value)
    {
        const auto found
            = std::find_if(pending.begin(), pending.end(), [&](const auto& ping) { return ping.first == address; });
        if (found == pending.end())
            return;
        Completer<Answer> waiting = found->second;
        pending.erase(found);
        waiting.complete(std::move(value));
    }

    QStringList asked;
    QList<std::pair<QString, Completer<Answer>>> pending;
    int closes = 0;
};

// The shared services a copilot view model is made with, over the fake service on loopback
// with the interview routes installed, in-memory preferences and a scripted capture host.
struct CopilotServicesFixture {
    CopilotServicesFixture() { routes.installOn(api.service); }

    // Times the session with `clock` when given, so a test can let it go before the session.
    [[nodiscard]] CopilotViewModelServices services(bool nativeCapture = true, Clock* clock = nullptr)
    {
        return CopilotViewModelServices{
            .analytics = analytics,
            .appSettings = appSettings,
            .preferences = interviewPreferences,
            .sessions = interviews,
            .catalogs = interviews,
            .resumes = interviews,
            .ratings = ratings,
            .clock = clock ? *clock : api.clock,
            .serviceBaseUrl = api.service.baseUrl(),
            .captureMessenger = nativeCapture ? &pair.appSide() : nullptr,
            .microphoneRecorders = recorders.factory(),
            .latencyProbes =
                [this] {
                    auto made = std::make_unique<HeldLatencyProbe>();
                    probe = made.get();
                    return made;
                },
        };
    }

    ApiFixture api;
    FakeInterviewRoutes routes;
    MemoryPreferenceStore preferences;
    InterviewPreferencesRepository interviewPreferences{preferences};
    AppSettingsProvider appSettings{preferences};
    InterviewApiImpl interviewApi{api.client};
    InterviewRepositoryImpl interviews{interviewApi, api.clock};
    UserApiImpl userApi{api.client};
    UserRatingRepository ratings{userApi, preferences};
    RecordingAnalytics analytics;
    ScriptedAudioRecorders recorders;
    LocalMessengerPair pair;
    ScriptedCaptureHost host{pair.hostSide()};
    HeldLatencyProbe* probe = nullptr;
};

} // namespace vantoro::test
