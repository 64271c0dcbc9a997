// The copilot view model as its settings screens start it: what loading stores on first
// start and falls back to, and the starts it refuses before anything is opened.

#include "copilot_fixture.h"
#include "platform/audio/channel_desktop_audio_capture_client.h"
#include "support/eventually.h"
#include "support/fake_socket_server.h"
#include "support/printers.h"
#include "support/run_task.h"
#include "support/virtual_clock.h"
#include "ui/interview/copilot_audio_preflight.h"
#include "ui/interview/copilot_edge_nodes.h"
#include "ui/interview/copilot_resume_list.h"
#include "ui/interview/copilot_settings.h"
#include "utils/detached.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using Json = nlohmann::ordered_json;
using Language = InterviewCopilotSessionSpeechLanguage;

// What the preferences hold, as one comparable line.
QString storedChoices(InterviewPreferencesRepository& preferences)
{
    // Read through the repository and not from the view model, so the line shows what was really
    // written.
    const auto language = test::runTask(preferences.getSpeechLanguage());
    const auto silence = test::runTask(preferences.getSilenceTimeout());
    const auto knowledge = test::runTask(preferences.getKnowledgeBaseEnabled());
    const auto jump = test::runTask(preferences.getAutoJumpToNewQuestion());
    const auto tier = test::runTask(preferences.getModelTier());
    // A failed read and a value that was never stored both show as "-", so reads must be working
    // again before this line is used to prove that something is absent.
    const auto shown
        = [](const auto& result, auto text) { return result.ok() && result.value() ? text(*result.value()) : u"-"_qs; };
    // Stored languages carry the enum's type name, as in
    // "InterviewCopilotSessionSpeechLanguage.jaJapanese"; section() keeps the part after the first
    // dot. The order of the five parts matches recordLine(), so the two lines can be set side by
    // side.
    return QStringList{
        shown(language, [](const QString& v) { return v.section(u'.', 1); }),
        shown(silence, [](qint64 v) { return QString::number(v); }),
        shown(knowledge, [](bool v) { return v ? u"kb"_qs : u"no-kb"_qs; }),
        shown(jump, [](bool v) { return v ? u"jump"_qs : u"no-jump"_qs; }),
        shown(tier, [](const QString& v) { return v; }),
    }
        .join(u' ');
}

// Owns the fake services and the view model under test. Both are replaceable pointers because
// table tests need a new pair for each case.
class CopilotViewModelTest : public ::testing::Test {
protected:
    // Builds the view model and waits until its loading has ended, successfully or not, so tests
    // see settled settings. A second call destroys the earlier view model, and references taken
    // from that one must not be used afterwards.
    CopilotViewModel& make(bool nativeCapture = true)
    {
        m_viewModel = std::make_unique<CopilotViewModel>(services().services(nativeCapture));
        EXPECT_TRUE(test::eventually([&] { return !m_viewModel->load()->running(); }));
        return *m_viewModel;
    }
    // A load without a result reads as "ok" too, which is why make() waits for the command first.
    QString loadResult() const
    {
        const auto& result = m_viewModel->load()->result();
        return result && result->error() ? result->failure()->toString() : u"ok"_qs;
    }
    // The choices held in memory, in the same form as storedChoices(). Comparing the two shows
    // where a choice is in use but was not stored. The jump setting comes from the settings
    // object, as it is not read from the record.
    QString recordLine() const
    {
        const auto& record = m_viewModel->settings().record();
        return QStringList{name(record.speechLanguage), QString::number(record.silenceTimeout),
                           record.knowledgeBaseEnabled ? u"kb"_qs : u"no-kb"_qs,
                           m_viewModel->settings().autoJumpToNewQuestion() ? u"jump"_qs : u"no-jump"_qs,
                           record.modelTier ? record.modelTier->id : u"-"_qs}
            .join(u' ');
    }
    // Runs the command to its end and reads the failure from the command's own result, which is
    // what a screen would look at. "no failure" covers both a success and a command that left no
    // result.
    static QString startFailure(Command0<InterviewSessionStartOutcome>* command)
    {
        static_cast<void>(test::runTask(command->execute()));
        const auto& result = command->result();
        return result && result->error() ? result->failure()->toString() : u"no failure"_qs;
    }

    [[nodiscard]] test::CopilotServicesFixture& services() { return *m_services; }

    // Declared before the view model so that the services are destroyed after it. Tests that
    // replace both by hand keep the same order.
    std::unique_ptr<test::CopilotServicesFixture> m_services = std::make_unique<test::CopilotServicesFixture>();
    std::unique_ptr<CopilotViewModel> m_viewModel;
};

TEST_F(CopilotViewModelTest, LoadingStoresTheFirstStartChoicesAndFallsBack)
{
    struct Case {
        const char* name;
        // Runs before the view model exists, because loading starts with it and must find the
        // arranged state.
        std::function<void(test::CopilotServicesFixture&)> arrange;
        QString record;
        QString stored;
        QString load;
    };
    // The record column is what the session would use, the stored column what the preferences hold
    // afterwards. They differ in the last two rows. When the tier's write is refused, "speed" is
    // still used and loading still succeeds. When reads fail, the defaults are used and the load
    // reports the failure, while language, silence and knowledge base are stored but jump and tier
    // are not.
    const Case cases[] = {
        {"first start in Chinese", [](auto&) {}, u"cnMandarin 800 kb no-jump speed"_qs,
         u"cnMandarin 800 kb no-jump speed"_qs, u"ok"_qs},
        {"first start in English",
         [](auto& s) { ASSERT_TRUE(s.appSettings.setLocale(AppLocale::parse(u"en"_qs)).ok()); },
         u"usEnglish 800 kb no-jump speed"_qs, u"usEnglish 800 kb no-jump speed"_qs, u"ok"_qs},
        {"stored choices",
         [](auto& s) {
             // Each value differs from its first-start default, so a default written over a stored
             // choice would show.
             auto& p = s.interviewPreferences;
             ASSERT_TRUE(test::runTask(p.saveSpeechLanguage(describe(Language::jaJapanese))).ok());
             ASSERT_TRUE(test::runTask(p.saveSilenceTimeout(1250)).ok());
             ASSERT_TRUE(test::runTask(p.saveKnowledgeBaseEnabled(false)).ok());
             ASSERT_TRUE(test::runTask(p.saveAutoJumpToNewQuestion(true)).ok());
             ASSERT_TRUE(test::runTask(p.saveModelTier(u"pro"_qs)).ok());
         },
         u"jaJapanese 1250 no-kb jump pro"_qs, u"jaJapanese 1250 no-kb jump pro"_qs, u"ok"_qs},
        {"unknown language and tier",
         [](auto& s) {
             // An unknown language falls back to usEnglish and not to the Chinese first-start
             // choice, since something was stored. Both fallbacks are also written back over the
             // unknown values.
             auto& p = s.interviewPreferences;
             ASSERT_TRUE(test::runTask(p.saveSpeechLanguage(u"InterviewCopilotSessionSpeechLanguage.klingon"_qs)).ok());
             ASSERT_TRUE(test::runTask(p.saveModelTier(u"legacy"_qs)).ok());
         },
         u"usEnglish 800 kb no-jump speed"_qs, u"usEnglish 800 kb no-jump speed"_qs, u"ok"_qs},
        {"no tiers",
         [](auto& s) {
             // An empty tier list fails the load, but the other four choices are still set and
             // stored.
             s.api.service.route("GET", "/api/interview/model_tiers",
                                 test::ServiceReply::envelope({{"tiers", Json::array()}}));
         },
         u"cnMandarin 800 kb no-jump -"_qs, u"cnMandarin 800 kb no-jump -"_qs,
         u"Exception: Interview model tiers are not available"_qs},
        {"a tier id that cannot be stored", [](auto& s) { s.preferences.refuseWrites(u"INTERVIEW_MODEL_TIER"_qs); },
         u"cnMandarin 800 kb no-jump speed"_qs, u"cnMandarin 800 kb no-jump -"_qs, u"ok"_qs},
        {"unreadable preferences", [](auto& s) { s.preferences.failReads(true); }, u"usEnglish 800 kb no-jump speed"_qs,
         u"usEnglish 800 kb - -"_qs, u"StorageException: Preferences could not be read"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The view model goes first because it was built from the services replaced on the next
        // line.
        m_viewModel.reset();
        m_services = std::make_unique<test::CopilotServicesFixture>();
        // A failed ASSERT in here leaves only the lambda; the case itself goes on.
        c.arrange(services());
        make();
        EXPECT_EQ(recordLine(), c.record);
        // Lifts the read failure so that storedChoices() can look at the preferences. The record
        // was compared before this and is held in memory, so it still shows what loading did
        // without readable preferences.
        services().preferences.failReads(false);
        EXPECT_EQ(loadResult(), c.load);
        EXPECT_EQ(storedChoices(services().interviewPreferences), c.stored);
    }
}

TEST_F(CopilotViewModelTest, StartsWithoutATierOrWithAnUnavailableNodeOpenNothing)
{
    // Set before make(), as the tiers are fetched while loading.
    services().api.service.route("GET", "/api/interview/model_tiers",
                                 test::ServiceReply::envelope({{"tiers", Json::array()}}));
    CopilotViewModel& viewModel = make();
    EXPECT_EQ(startFailure(viewModel.startSingleStreamInterviewWithRecording()),
              u"Exception: Interview model tier has not been loaded"_qs);
    EXPECT_EQ(startFailure(viewModel.startInterviewCopilotSession()),
              u"Exception: Interview model tier has not been loaded"_qs);

    // Puts the standard routes back and loads the tiers, so that the missing tier no longer stops
    // a start and only the node can.
    services().routes.installOn(services().api.service);
    ASSERT_TRUE(test::runTask(viewModel.settings().loadModelTiers()).ok());
    // sh-1 is healthy and ready in the service's list; then it is no longer ready.
    const InterviewEdgeNode node = viewModel.edgeNodes().interviewEdgeNodes().first();
    // Selecting succeeds only because the node is still ready at this point; the list that rules
    // it out comes next.
    ASSERT_TRUE(viewModel.edgeNodes().selectInterviewEdgeNode(node));
    services().api.service.route(
        "GET", "/api/interview/session/edge_nodes",
        test::ServiceReply::envelope(
            {{"nodes",
              Json::array({{{"id", "sh-1"}, {"region", "cn-shanghai"}, {"healthy", true}, {"ready", false}}})}}));
    // The reload brings in the changed readiness while the selection stays, which leaves a chosen
    // node that can no longer be used.
    ASSERT_TRUE(test::runTask(viewModel.edgeNodes().reloadInterviewEdgeNodes()).ok());
    // Counted after the reload so that only requests made by the starts would show.
    const std::size_t requests = services().api.service.requests().size();
    for (auto* command :
         {viewModel.startInterviewCopilotSession(), viewModel.startSingleStreamInterviewWithRecording()})
        EXPECT_EQ(startFailure(command), u"Exception: 所选处理节点已不可用，请重新选择。"_qs);
    // Both starts must be refused from what is already known: no further request to the service
    // and no call to the capture host.
    EXPECT_EQ(services().api.service.requests().size(), requests);
    EXPECT_TRUE(services().host.calls().isEmpty());
}

TEST_F(CopilotViewModelTest, TheResumeListSelectsTheFirstAndKeepsAChosenOne)
{
    CopilotViewModel& viewModel = make();
    const auto& resumes = viewModel.resumeList();
    ASSERT_TRUE(resumes.resumesLoaded());
    ASSERT_FALSE(resumes.resumes().isEmpty());
    // With nothing chosen before, loading selects the first resume of the list.
    EXPECT_EQ(viewModel.settings().record().resume->id, resumes.resumes().first().id);

    viewModel.settings().setInterviewResume(resumes.resumes().last());
    static_cast<void>(test::runTask(viewModel.listResumes()->execute(1)));
    // Listing again keeps the chosen resume, as it is still in the list, and does not go back to
    // the first.
    EXPECT_EQ(viewModel.settings().record().resume->id, resumes.resumes().last().id);

    // An empty list with no pages serves two checks: the choice is cleared because its resume is
    // gone, and asking for more afterwards sends nothing.
    services().api.service.route("GET", "/api/resumes",
                                 test::ServiceReply::envelope({{"total_pages", 0}, {"resumes", Json::array()}}));
    static_cast<void>(test::runTask(viewModel.listResumes()->execute(1)));
    EXPECT_FALSE(viewModel.settings().record().resume.has_value());
    const std::size_t requests = services().api.service.requests().size();
    viewModel.loadMoreResumes();
    EXPECT_EQ(services().api.service.requests().size(), requests);
}

TEST_F(CopilotViewModelTest, TheRelayPairingStaysInMemoryAndTheCaptureModeFollowsTheSessionMode)
{
    // Built without native capture, as on a device that takes its audio from a paired computer.
    CopilotViewModel& phone = make(false);
    CopilotSettings& settings = phone.settings();
    // With no pairing set there is nothing to save, and the call says so with a failure.
    ASSERT_TRUE(settings.saveNetworkConnectionUrl().error());
    EXPECT_EQ(settings.saveNetworkConnectionUrl().failure()->toString(),
              u"Exception: Network connection URL is not set"_qs);
    const PcRelayPairingInfo pairing{.host = u"192.168.1.20"_qs,
                                     .port = 8765,
                                     .protocolVersion = 1,
                                     .purpose = PcRelayWirePurpose::interview,
                                     .token = QString(43, u'A'),
                                     .certificatePin = QString(43, u'g')};
    // Host and port alone are not a full pairing address. It is refused, and no half-filled
    // pairing is left behind.
    EXPECT_TRUE(settings.setInterviewPairingAddress(u"192.168.1.20:8765"_qs).error());
    EXPECT_FALSE(settings.interviewPairing().has_value());
    // A full address is parsed back into a pairing equal to the one it was made from.
    ASSERT_TRUE(settings.setInterviewPairingAddress(pairing.pairingAddress()).ok());
    EXPECT_EQ(settings.interviewPairing(), pairing);
    EXPECT_TRUE(settings.saveNetworkConnectionUrl().ok());
    // Saving reported success, yet the stored connection URL is still empty: the pairing, with its
    // token, is not written to the preferences.
    EXPECT_FALSE(test::runTask(services().interviewPreferences.getLocalNetworkConnectionUrl()).value().has_value());

    // Replaces the first view model, so phone and settings are dangling from here on.
    CopilotViewModel& desktop = make(true);
    EXPECT_EQ(desktop.settings().record().mode, InterviewCopilotSessionMode::doubleStream);
    desktop.settings().setInterviewMode(InterviewCopilotSessionMode::singleStream);
    // Only the session mode was set; the capture mode follows it to automatic.
    EXPECT_EQ(desktop.settings().interviewCaptureMode(), InterviewCaptureMode::automatic);
    EXPECT_EQ(desktop.settings().record().mode, InterviewCopilotSessionMode::singleStream);
}

TEST_F(CopilotViewModelTest, TheAudioCheckStopsBeforeASessionStartsOnAModeChangeAndWithTheViewModel)
{
    struct Way {
        const char* name;
        // Takes the owning pointer by reference so that disposal can reset it like the app does.
        std::function<void(std::unique_ptr<CopilotViewModel>&)> leave;
    };
    // The session start is run detached because the test looks only at how the audio check ends,
    // not at the session's outcome.
    const Way ways[] = {
        {"capture mode change",
         [](auto& viewModel) { viewModel->settings().setInterviewCaptureMode(InterviewCaptureMode::automatic); }},
        {"session start",
         [](auto& viewModel) { runDetached(viewModel.get(), viewModel->startInterviewCopilotSession()->execute()); }},
        {"disposal", [](auto& viewModel) { viewModel.reset(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        m_viewModel.reset();
        m_services = std::make_unique<test::CopilotServicesFixture>();
        CopilotViewModel& viewModel = make();
        ASSERT_TRUE(viewModel.edgeNodes().selectInterviewEdgeNode(viewModel.edgeNodes().interviewEdgeNodes().first()));
        // The reference is valid only while the view model lives; after the disposal case it must
        // not be touched.
        CopilotAudioPreflight& preflight = *viewModel.audioPreflight();
        ASSERT_TRUE(test::runTask(preflight.start()).ok());
        // Makes the microphone count as detected first, so that a later false means the flag was
        // cleared and not that it was never set.
        services().host.sendLevel(u"microphone"_qs, 0.3, 0.3);
        ASSERT_TRUE(test::eventually([&] { return preflight.microphoneAudioDetected(); }));

        way.leave(m_viewModel);
        // The stop reaches the host some time after leave() returns, so it is waited for.
        ASSERT_TRUE(test::eventually([&] { return services().host.methodsCalled().contains(u"stop"_qs); }));
        // The session's own capture, if any, comes after the check's stop.
        EXPECT_EQ(services().host.methodsCalled().mid(0, 3),
                  (QStringList{u"checkPermissions"_qs, u"start"_qs, u"stop"_qs}));
        // Empty after disposal, when the host's calls are all there is to check.
        if (m_viewModel) {
            EXPECT_FALSE(preflight.isRunning());
            // A mode change clears the detection, as it was made under the old mode, while a
            // session start keeps it. Comparing with a string_view compares the characters and not
            // the pointers.
            EXPECT_EQ(preflight.microphoneAudioDetected(), way.name != std::string_view("capture mode change"));
        }
        // The channel's answers come in order: once this one is back, so is the listener's cancel.
        ASSERT_TRUE(test::eventually([&] { return !services().host.isListening(); }));
        // A second client on the same channel, used only to send one more call behind those
        // already waiting. Its return means the services can be replaced for the next way.
        ChannelDesktopAudioCaptureClient probe(services().pair.appSide(), services().api.clock);
        static_cast<void>(test::runTask(probe.checkPermissions()));
    }
}

TEST_F(CopilotViewModelTest, AClosePendingOnTheHostWhenTheAppGoesEndsWithoutTouchingTheApp)
{
    test::FakeSocketServer node;
    // Set before the routes are installed, so that the session's socket leads to this local node.
    services().routes.edgeSocketUrl = node.baseUrl();
    services().routes.installOn(services().api.service);
    // Held apart from the fixture so that the test can destroy it while the close is still
    // unfinished. make() passes no clock, so the view model is built by hand below.
    auto clock = std::make_unique<test::VirtualClock>();
    m_viewModel = std::make_unique<CopilotViewModel>(services().services(true, clock.get()));
    ASSERT_TRUE(test::eventually([&] { return !m_viewModel->load()->running(); }));
    ASSERT_TRUE(
        m_viewModel->edgeNodes().selectInterviewEdgeNode(m_viewModel->edgeNodes().interviewEdgeNodes().first()));
    runDetached(m_viewModel.get(), m_viewModel->startInterviewCopilotSession()->execute());
    // Both must be up: the socket and the host's capture. Otherwise there might be no running
    // capture to stop.
    ASSERT_TRUE(test::eventually([&] { return m_viewModel->isConnected() && services().host.isCapturing(); }));

    // The app goes while the host has not answered the session's stop.
    services().host.holdAnswersFrom(u"stop"_qs);
    // Returns although the stop is unanswered, so what is left of the close outlives the view
    // model.
    m_viewModel.reset();
    ASSERT_TRUE(test::eventually([&] { return services().host.methodsCalled().contains(u"stop"_qs); }));
    // Now the clock is gone as well. Anything in the rest of the close that still used the view
    // model or the clock would be using a destroyed object.
    clock.reset();

    services().host.releaseAnswers();
    // The listener's cancel follows the stop's answer, which resumes what is left of the close.
    ASSERT_TRUE(test::eventually([&] { return !services().host.isListening(); }));
    EXPECT_FALSE(services().host.isCapturing());
    // The capture has ended through a single stop; the close did not ask again once it resumed.
    EXPECT_EQ(services().host.methodsCalled().count(u"stop"_qs), 1);
}

} // namespace
} // namespace vantoro
