/*
 * Drives the settings screen's model over a real view model and checks what the screen would show:
 * banners, cards, pairing errors, row texts and the audio check. Input goes in through the view
 * model's settings and session, the screen's own setters or the scripted capture host, and results
 * are read back from the screen model or the recorded notifications. The screen is built on a
 * reference to the view model, so it is created after it and destroyed before it.
 */
#include "copilot_fixture.h"
#include "support/eventually.h"
#include "support/recording_notifications.h"
#include "ui/interview/copilot_audio_preflight.h"
#include "ui/interview/copilot_edge_nodes.h"
#include "ui/interview/copilot_session_state.h"
#include "ui/interview/copilot_settings.h"
#include "ui/interview/settings/interview_settings_screen_model.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// The screen's model over a real copilot view model on the fake service, in English.
class InterviewSettingsScreenModelTest : public ::testing::Test {
protected:
    // Installed before any model is built, so texts made during construction are English too.
    void SetUp() override
    {
        ASSERT_TRUE(m_texts.load(u":/i18n/vantoro_en.qm"_qs));
        QCoreApplication::installTranslator(&m_texts);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&m_texts); }

    // Builds the pair afresh, as desktop when nativeCapture is true and as phone otherwise. A test
    // may call it repeatedly, but each call destroys the earlier models, so references taken from
    // them must not be used afterwards.
    InterviewSettingsScreenModel& make(bool nativeCapture)
    {
        // The old screen has to go first, because the assignment below destroys the view model it
        // refers to.
        m_screen.reset();
        m_viewModel = std::make_unique<CopilotViewModel>(services.services(nativeCapture));
        // Tests read the model tier and the region nodes straight after this call, so the load
        // must have finished. This is EXPECT because a fatal assertion cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(test::eventually([&] { return !m_viewModel->load()->running(); }));
        m_screen = std::make_unique<InterviewSettingsScreenModel>(*m_viewModel, notifications, nullptr);
        return *m_screen;
    }

    // Members are destroyed in reverse order, so the screen goes first, then the view model, then
    // the notifications and services they use. Keep this order when adding a member.
    test::CopilotServicesFixture services;
    test::RecordingNotifications notifications;
    std::unique_ptr<CopilotViewModel> m_viewModel;
    std::unique_ptr<InterviewSettingsScreenModel> m_screen;

private:
    QTranslator m_texts;
};

// The three messages are set back to back and counted with no wait, so each banner has to be shown
// within the setter call. The second contains "network error" inside a longer text and must appear
// unchanged.
TEST_F(InterviewSettingsScreenModelTest, EachSessionErrorShowsOnceAndOnlyTheExactNetworkErrorAsTheRelayHint)
{
    make(true);
    CopilotSessionState& session = *m_viewModel->session();
    session.setSessionErrorMessage(u"network error"_qs);
    session.setSessionErrorMessage(u"Microphone start failed: network error"_qs);
    session.setSessionErrorMessage(u"Connection error: NetworkException: Connection refused (ws://127.0.0.1:9)"_qs);
    // Fatal, because the lines below index the first three entries.
    ASSERT_EQ(notifications.shown.size(), 3);
    EXPECT_TRUE(notifications.shown[0].startsWith(u"banner: Make sure the phone and computer"_qs));
    EXPECT_EQ(notifications.shown[1], u"banner: Microphone start failed: network error"_qs);
    EXPECT_EQ(notifications.shown[2],
              u"banner: The connection to the interview service was lost. Check your network, then start the "
              u"interview again."_qs);
    for (const test::RecordingNotifications::Banner& banner : notifications.banners)
        EXPECT_EQ(banner.title, u"Network Error"_qs);
    // Cleared once shown, so the session screen's listener finds nothing.
    EXPECT_TRUE(session.sessionErrorMessage().isEmpty());
}

// On the phone, singleStream shows the microphone card and doubleStream the relay card, never
// both. On the desktop the mode makes no difference.
TEST_F(InterviewSettingsScreenModelTest, ThePhoneShowsOneAudioCardByModeAndTheDesktopNone)
{
    const struct {
        bool native;
        InterviewCopilotSessionMode mode;
        bool microphoneCard;
        bool relayCard;
    } cases[] = {
        {true, InterviewCopilotSessionMode::singleStream, false, false},
        {true, InterviewCopilotSessionMode::doubleStream, false, false},
        {false, InterviewCopilotSessionMode::singleStream, true, false},
        {false, InterviewCopilotSessionMode::doubleStream, false, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.native << static_cast<int>(row.mode));
        InterviewSettingsScreenModel& screen = make(row.native);
        // The mode changes after the screen was built, so the card getters must answer from the
        // current settings and not from a value taken at construction.
        m_viewModel->settings().setInterviewMode(row.mode);
        EXPECT_EQ(screen.showsMicrophonePermissionCard(), row.microphoneCard);
        EXPECT_EQ(screen.showsRelayPairingCard(), row.relayCard);
    }
}

// A valid address is accepted first, then a damaged one. The second must set an error yet leave
// the first pairing in force.
TEST_F(InterviewSettingsScreenModelTest, AnUnreadablePairingAddressSaysSoWithoutEchoingItAndKeepsTheLastPairing)
{
    InterviewSettingsScreenModel& screen = make(false);
    const PcRelayPairingInfo pairing{.host = u"192.168.1.20"_qs,
                                     .port = 8765,
                                     .protocolVersion = 1,
                                     .purpose = PcRelayWirePurpose::interview,
                                     .token = QString(43, u'A'),
                                     .certificatePin = QString(43, u'g')};
    screen.setPairingAddress(pairing.pairingAddress());
    EXPECT_TRUE(screen.relayPaired());
    EXPECT_TRUE(screen.pairingError().isEmpty());

    // Dropping the last three characters damages an otherwise valid address; chopped returns a
    // copy, so the original is untouched.
    const QString mangled = pairing.pairingAddress().chopped(3);
    screen.setPairingAddress(mangled);
    EXPECT_TRUE(screen.relayPaired());
    EXPECT_EQ(screen.pairingError(), u"This pairing address cannot be used. Copy the latest one from the computer."_qs);
    // Quoting the rejected address in the message could put the pairing token on the screen.
    EXPECT_FALSE(screen.pairingError().contains(pairing.token));
}

// Each change goes through the screen or the settings, and the rows are fetched again after it,
// since an earlier list is only a snapshot. Rows arrive as maps with label, value and ready; index
// 1 is the JD and index 5 the knowledge base.
TEST_F(InterviewSettingsScreenModelTest, TheStartWaitsForATierAndTheRowsFollowTheRecord)
{
    InterviewSettingsScreenModel& screen = make(true);
    // The precondition for the start being enabled below.
    ASSERT_NE(m_viewModel->settings().record().modelTier, nullptr);
    EXPECT_TRUE(screen.startEnabled());
    EXPECT_EQ(screen.silenceTimeout(), 800);
    // A fractional value is cut and not rounded: 1249.9 is stored as 1249.
    screen.setSilenceTimeout(1249.9);
    EXPECT_EQ(m_viewModel->settings().record().silenceTimeout, 1249);
    screen.setKnowledgeBaseEnabled(false);
    EXPECT_EQ(screen.readinessRows()[5].toMap().value(u"value"_qs), u"未启用"_qs);
    m_viewModel->settings().setInterviewJdAttachment(InterviewJdAttachment{.attemptId = 4, .title = u"PM"_qs});
    EXPECT_TRUE(screen.jdAttached());
    EXPECT_EQ(screen.readinessRows()[1].toMap().value(u"ready"_qs), true);
    screen.clearJdAttachment();
    EXPECT_EQ(screen.readinessRows()[1].toMap().value(u"value"_qs), u"No JD attached"_qs);
    EXPECT_EQ(screen.readinessRows()[1].toMap().value(u"ready"_qs), false);
}

// Each case opens a new screen under given permissions and compares the audio row before and after
// sound arrives. Advanced capture without screen capture permission must not start, while
// automatic starts without it.
TEST_F(InterviewSettingsScreenModelTest, TheAudioCheckStartsOnOpeningWhenAllowedAndFeedsTheAudioRow)
{
    // Reads m_screen at call time, so it follows the screen each case creates. The audio row is
    // the last one, and " ready" is appended only when its flag is set.
    const auto audioRow = [&]() -> QString {
        const QVariantMap row = m_screen->readinessRows().last().toMap();
        return row.value(u"label"_qs).toString() + u": "_qs + row.value(u"value"_qs).toString()
            + (row.value(u"ready"_qs).toBool() ? u" ready"_qs : QString());
    };
    struct Row {
        const char* name;
        bool screenCaptureGranted;
        bool advanced;
        bool checks;
        QString opened;
        QString heard;
    };
    const Row rows[] = {
        {"advanced, all allowed", true, true, true, u"高级模式: 等待声音"_qs, u"高级模式: 两路已检测 ready"_qs},
        {"automatic needs no screen capture", false, false, true, u"自动模式: 等待声音"_qs,
         u"自动模式: 麦克风已检测 ready"_qs},
        {"advanced without screen capture", false, true, false, u"高级模式: 需要授权"_qs, u"高级模式: 需要授权"_qs},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Set before the models exist, because the check starts by itself when the screen opens.
        services.host.permissions = test::ScriptedCaptureHost::permissionMap(row.screenCaptureGranted, true);
        m_screen.reset();
        m_viewModel = std::make_unique<CopilotViewModel>(services.services(true));
        // The reason make() is not used here: the capture mode must be chosen before the screen is
        // constructed and decides whether to start the check.
        m_viewModel->settings().setInterviewCaptureMode(row.advanced ? InterviewCaptureMode::advanced
                                                                     : InterviewCaptureMode::automatic);
        m_screen = std::make_unique<InterviewSettingsScreenModel>(*m_viewModel, notifications, nullptr);
        EXPECT_EQ(m_screen->advancedCapture(), row.advanced);
        CopilotAudioPreflight& check = *m_screen->audioPreflight();
        // Both conditions are needed: once the permissions are known the start may still be under
        // way, and isRunning would then be read too early.
        ASSERT_TRUE(test::eventually([&] { return check.permissionsChecked() && !check.isStarting(); }));
        EXPECT_EQ(check.isRunning(), row.checks);
        EXPECT_EQ(services.host.isCapturing(), row.checks);
        EXPECT_EQ(audioRow(), row.opened);

        if (row.checks) {
            // Both levels are sent in either mode; the automatic row must still report the
            // microphone alone.
            services.host.sendLevel(u"microphone"_qs, 0.5, 0.5);
            services.host.sendLevel(u"system"_qs, 0.5, 0.5);
            ASSERT_TRUE(test::eventually([&] { return check.microphoneAudioDetected(); }));
        }
        // Without a running check no sound is sent, so a blocked case expects the same text as on
        // opening.
        EXPECT_EQ(audioRow(), row.heard);
    }
    // Ends the last case's models here, screen first, while the translator is still installed.
    m_screen.reset();
    m_viewModel.reset();
}

// A choice is a node id together with a region. With neither, the row names the central service; a
// node that is not ready gives a request to choose again in place of a name.
TEST_F(InterviewSettingsScreenModelTest, TheRegionRowNamesTheChosenRegionOrSaysItIsGone)
{
    struct Row {
        const char* name;
        std::optional<QString> node;
        std::optional<QString> region;
        QString shown;
        bool available;
    };
    const Row rows[] = {
        {"no choice is the central service", std::nullopt, std::nullopt, u"Beijing"_qs, true},
        // The service's other node goes by the same name.
        {"a ready node by its region's name and region", u"sh-1"_qs, u"cn-shanghai"_qs,
         u"Other region · cn-shanghai"_qs, true},
        {"a node that is not ready", u"sg-1"_qs, u"ap-singapore"_qs,
         u"The selected region is unavailable. Choose another region."_qs, false},
    };
    InterviewSettingsScreenModel& screen = make(false);
    // With no nodes loaded, the ready node could not be found and its case would fail for the
    // wrong reason.
    ASSERT_FALSE(m_viewModel->edgeNodes().interviewEdgeNodes().isEmpty());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both fields are given each time, so no choice carries over from the case before. The
        // screen stays the same and has to follow the record.
        m_viewModel->settings().replace({.selectedEdgeNodeId = row.node, .selectedEdgeRegion = row.region});
        EXPECT_EQ(screen.regionName(), row.shown);
        EXPECT_EQ(screen.regionAvailable(), row.available);
        // Index 8 is the region row; it must show the same text as regionName, also when the
        // region is unavailable.
        EXPECT_EQ(screen.readinessRows()[8].toMap().value(u"value"_qs), row.shown);
    }
}

} // namespace
} // namespace vantoro
