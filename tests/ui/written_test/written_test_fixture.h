/*
 * Builds the two ends that written-test tests run against. The desktop end joins a relay service
 * to a scripted screenshot host through an in-process messenger pair, and `start` gives the
 * address to pair with. The phone end stacks its repositories on a loopback API fixture and one
 * in-memory preference store, then hands them to a view model as a set of services. The two ends
 * share no state, so a test that needs both creates both. Failures in setup are thrown as
 * exceptions, which stops the test before its own checks.
 */
#pragma once

#include "application/pc_relay/desktop_pc_relay_service.h"
#include "data/repositories/interview/interview_preferences_repository.h"
#include "data/repositories/interview/interview_repository.h"
#include "data/repositories/user/user_rating_repository.h"
#include "data/services/api/api_test_fixture.h"
#include "data/services/api/interview_api_service.h"
#include "data/services/api/user_api_service.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/pc_relay/pc_relay_certificate_store.h"
#include "platform/screenshot/channel_desktop_screenshot_client.h"
#include "support/eventually.h"
#include "support/fake_written_test_routes.h"
#include "support/memory_preference_store.h"
#include "support/recording_analytics.h"
#include "support/run_task.h"
#include "support/scripted_audio_source.h"
#include "support/scripted_screenshot_host.h"
#include "support/virtual_clock.h"
#include "ui/written_test/written_test_copilot_view_model.h"

#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

namespace vantoro::test {

// The desktop program's relay as its relay screen runs it for a written test, over a scripted
// screenshot host, on 127.0.0.1 and on a clock of its own: the phone's clock can run out while
// the desktop still waits.
struct WrittenTestDesktop {
    WrittenTestDesktop()
    {
        // The identity callback reads `store` when it is called, through `this`, so the server
        // depends on this object staying where it was built.
        auto server = std::make_unique<PcRelayServer>(PcRelayServerSetup{
            .clock = &clock,
            .identity = [this] { return store.identity(); },
            .interfaces = {},
            .hostRules = {.loopbackAllowed = true},
            .codec = PcRelayCodec(),
            .preferredPort = 0,
        });
        service = std::make_unique<DesktopPcRelayService>(
            std::make_shared<ScriptedAudioSource>(), std::make_shared<ChannelDesktopScreenshotClient>(pair.appSide()),
            std::move(server), clock);
    }

    ~WrittenTestDesktop()
    {
        // The host's held capture is let go before the wait for `dispose`, because the destructor
        // blocks until that task is done.
        shots.releaseCapture();
        runTask(service->dispose());
    }

    // The service and the identity callback refer to members of this object. Deleting the copies
    // also stops the implicit moves, so the address never changes.
    WrittenTestDesktop(const WrittenTestDesktop&) = delete;
    WrittenTestDesktop& operator=(const WrittenTestDesktop&) = delete;

    // The pairing address the relay screen shows.
    QString start()
    {
        const auto started = runTask(service->start(false));
        if (started.error())
            throw std::runtime_error(started.failure()->toString().toStdString());
        // The endpoint is filled only after a successful start. After a failed one `start` throws
        // and this member keeps its default value.
        endpoint = started.value();
        return endpoint.pairingAddress();
    }

    // Members are destroyed in reverse order, so the clock, store, messenger pair and host
    // declared above the service outlive it.
    VirtualClock clock;
    QTemporaryDir folder;
    PcRelayCertificateStore store{folder.filePath(u"relay"_qs)};
    LocalMessengerPair pair;
    ScriptedScreenshotHost shots{pair.hostSide()};
    std::unique_ptr<DesktopPcRelayService> service;
    PcRelayServerEndpoint endpoint;
};

// The phone's services over the fake service on loopback with the written-test routes, and
// in-memory preferences.
struct WrittenTestPhone {
    explicit WrittenTestPhone(FakeWrittenTestRoutes scripted = {})
        : routes(std::move(scripted))
    {
        routes.installOn(api.service);
    }

    [[nodiscard]] WrittenTestCopilotServices services()
    {
        return WrittenTestCopilotServices{
            .analytics = analytics,
            .preferences = interviewPreferences,
            .writtenTests = interviews,
            .ratings = ratings,
            .clock = api.clock,
            .hostRules = {.loopbackAllowed = true},
        };
    }

    // The view model with `load` over.
    [[nodiscard]] std::unique_ptr<WrittenTestCopilotViewModel> viewModel(WrittenTestRequestQuestionType mode
                                                                         = WrittenTestRequestQuestionType::simple)
    {
        auto made = std::make_unique<WrittenTestCopilotViewModel>(services(), mode);
        // Nothing here starts `load`; the helper only waits until it is no longer running. A load
        // that ended in failure also passes, so a test that cares checks `resultKind` itself.
        if (!eventually([&] { return !made->load()->running(); }))
            throw std::runtime_error("the written-test view model did not load");
        return made;
    }

    // Initialisation follows declaration order: the API fixture and the preferences must stand
    // above the repositories built from them. One preference store serves both the interview
    // preferences and the ratings.
    ApiFixture api;
    FakeWrittenTestRoutes routes;
    MemoryPreferenceStore preferences;
    InterviewPreferencesRepository interviewPreferences{preferences};
    InterviewApiImpl interviewApi{api.client};
    InterviewRepositoryImpl interviews{interviewApi, api.clock};
    UserApiImpl userApi{api.client};
    UserRatingRepository ratings{userApi, preferences};
    RecordingAnalytics analytics;
};

} // namespace vantoro::test
