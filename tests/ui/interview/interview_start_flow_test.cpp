/*
 * Runs the flow that starts an interview against scripted steps, recorded notifications and a fake
 * navigator, then checks what was started, what the user was told and whether a page opened.
 * Answers are set on the steps before a run and counters are read after it. The table test builds
 * a new flow for each row, while the later tests drive the fixture's flow and change its steps
 * between runs. General texts are expected in English, so the translation has to be installed
 * before a flow runs.
 */
#include "support/recording_notifications.h"
#include "support/run_task.h"
#include "ui/interview/settings/interview_start_flow.h"
#include "ui/interview/settings/interview_start_steps.h"
#include "utils/completer.h"
#include "utils/fake_navigation.h"
#include "utils/general_exception.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace vantoro {
namespace {

using test::FakePageNavigator;
using test::RecordingNotifications;
using test::runTask;
using Outcome = InterviewSessionStartOutcome;
using StartAnswer = std::optional<Result<Outcome>>;

// The view model and platform as one start finds them; each step answers as told and is counted.
class ScriptedStartSteps final : public InterviewStartSteps {
public:
    const InterviewCopilotSessionSettings& settings() const override { return record; }
    bool usesNativeAudioCapture() const override { return native; }
    InterviewCaptureMode captureMode() const override { return mode; }
    bool nativeMicrophonePermissionGranted() const override { return nativeMicrophone; }
    bool screenCapturePermissionGranted() const override { return screenCapture; }
    QCoro::Task<Result<void>> requestNativeAudioPermissions() override
    {
        ++nativeRequests;
        Result<void> answer = nativeRequestAnswer;
        co_return answer;
    }
    Result<void> saveNetworkConnectionUrl() override { return pairing; }
    bool microphonePermissionGranted() const override { return phoneMicrophone; }
    // Writes the field that microphonePermissionGranted() reads, so a grant the flow stores can be
    // checked after the run.
    void setMicrophonePermissionGranted(bool granted) override { phoneMicrophone = granted; }
    QCoro::Task<MicrophonePermissionStatus> microphonePermissionStatus() override { co_return phoneStatus; }
    QCoro::Task<bool> requestMicrophonePermission() override
    {
        // The answer is not stored here. During a run phoneMicrophone turns true only when the
        // flow itself calls setMicrophonePermissionGranted(), which keeps asking and remembering
        // apart.
        ++phoneRequests;
        co_return phoneGrants;
    }
    bool singleStreamStartRunning() const override { return singleRunning; }
    QCoro::Task<StartAnswer> startInterviewCopilotSession() override
    {
        // Counted before the wait, so a held start already reads as 1 while its answer is still
        // open.
        ++doubleStarts;
        co_return co_await answered();
    }
    QCoro::Task<StartAnswer> startSingleStreamInterviewWithRecording() override
    {
        ++singleStarts;
        co_return co_await answered();
    }

    InterviewCopilotSessionSettings record{
        .modelTier = std::make_shared<const InterviewModelTier>(InterviewModelTier{.id = u"pro"_qs})};
    // The defaults describe a desktop with its permissions granted and a start that succeeds, so a
    // test changes just the answers it is about.
    bool native = true;
    InterviewCaptureMode mode = InterviewCaptureMode::advanced;
    bool nativeMicrophone = true;
    bool screenCapture = true;
    Result<void> nativeRequestAnswer = Ok{};
    Result<void> pairing = Ok{};
    bool phoneMicrophone = true;
    // Matters once the microphone is not granted: after denied the flow may still ask, after
    // permanentlyDenied it points to the settings instead, even if phoneGrants is true.
    MicrophonePermissionStatus phoneStatus = MicrophonePermissionStatus::denied;
    bool phoneGrants = true;
    bool singleRunning = false;
    // None: the command was already running.
    StartAnswer startAnswer = Ok{Outcome::started};
    // Set: the start waits until the test answers it.
    std::optional<Completer<Result<Outcome>>> held;
    int nativeRequests = 0;
    int phoneRequests = 0;
    int doubleStarts = 0;
    int singleStarts = 0;

private:
    // Both kinds of start end here. Without held they get startAnswer at once; with it they wait
    // for the test to complete it. A held start cannot answer none, because the completer carries
    // a plain Result.
    QCoro::Task<StartAnswer> answered()
    {
        // A copy: returning the member would move it out.
        if (!held) {
            StartAnswer answer = startAnswer;
            co_return answer;
        }
        co_return co_await held->future();
    }
};

// Some messages reach the user as they are, such as the refused native permission, while others
// are replaced by a general text, such as the engine failure. The tests need both.
Error failure(const QString& message)
{
    return Error{makeFailure<GeneralException>(message)};
}

class InterviewStartFlowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed load here keeps the test body from running, where comparisons with the English
        // texts would fail for the wrong reason.
        ASSERT_TRUE(m_texts.load(u":/i18n/vantoro_en.qm"_qs));
        QCoreApplication::installTranslator(&m_texts);
    }
    void TearDown() override
    {
        // Pages left open keep their pusher's frame waiting.
        navigator.go(u"/"_qs, {});
        QCoreApplication::removeTranslator(&m_texts);
    }

    ScriptedStartSteps steps;
    RecordingNotifications notifications;
    FakePageNavigator navigator;
    // Declared after the steps, notifications and navigator it works with, so it is destroyed
    // before them.
    std::unique_ptr<InterviewStartFlow> flow
        = std::make_unique<InterviewStartFlow>(steps, notifications, navigator, QVariant(u"the view model"_qs));

private:
    QTranslator m_texts;
};

constexpr auto kSingle = InterviewCopilotSessionMode::singleStream;
constexpr auto kDouble = InterviewCopilotSessionMode::doubleStream;
constexpr auto kAutomatic = InterviewCaptureMode::automatic;
constexpr auto kAdvanced = InterviewCaptureMode::advanced;

// Rows fall into two groups. On the desktop, advanced capture needs microphone and screen capture
// while automatic needs the microphone alone, and a missing one leads to a single request. On the
// phone, two streams need a saved pairing but no microphone, and one stream needs the phone's
// microphone. Only the outcome started opens the session page: joined, superseded, rejected and an
// already running command stay silent, and a failure shows the general error.
TEST_F(InterviewStartFlowTest, ModeCaptureAndPermissionsDecideWhatStartsAndWhatTheUserIsTold)
{
    const QString generic = u"error: An error occurred, please try again later."_qs;
    const QString microphone = u"error: You need to grant microphone permission to record audio messages."_qs;
    const struct {
        const char* name;
        InterviewCopilotSessionMode mode;
        bool native;
        InterviewCaptureMode capture;
        bool nativeMicrophone;
        bool screenCapture;
        bool nativeRequestFails;
        bool phoneMicrophone;
        // Named in the one-stream phone rows that still lack the microphone; the other rows leave
        // it at {}.
        MicrophonePermissionStatus phoneStatus;
        bool phoneGrants;
        bool pairingMissing;
        std::optional<Result<Outcome>> started;
        // Expected:
        int nativeRequests;
        int starts;
        QStringList shown;
        bool permissionSettings;
        bool navigated;
    } cases[] = {
        {"desktop two streams ready, started",
         kDouble,
         true,
         kAdvanced,
         true,
         true,
         false,
         true,
         {},
         true,
         false,
         Ok{Outcome::started},
         0,
         1,
         {},
         false,
         true},
        {"desktop two streams without screen capture asks, then starts",
         kDouble,
         true,
         kAdvanced,
         true,
         false,
         false,
         true,
         {},
         true,
         false,
         Ok{Outcome::started},
         1,
         1,
         {},
         false,
         true},
        {"desktop refusal is shown with its own text",
         kDouble,
         true,
         kAdvanced,
         false,
         true,
         true,
         true,
         {},
         true,
         false,
         Ok{Outcome::started},
         1,
         0,
         {u"error: 请先允许麦克风权限。"_qs},
         false,
         false},
        {"automatic needs no screen capture",
         kSingle,
         true,
         kAutomatic,
         true,
         false,
         false,
         true,
         {},
         true,
         false,
         Ok{Outcome::started},
         0,
         1,
         {},
         false,
         true},
        {"automatic without microphone asks",
         kSingle,
         true,
         kAutomatic,
         false,
         false,
         false,
         true,
         {},
         true,
         false,
         Ok{Outcome::started},
         1,
         1,
         {},
         false,
         true},
        {"joined starts nothing new",
         kDouble,
         true,
         kAdvanced,
         true,
         true,
         false,
         true,
         {},
         true,
         false,
         Ok{Outcome::joined},
         0,
         1,
         {},
         false,
         false},
        {"superseded stays quiet",
         kSingle,
         true,
         kAutomatic,
         true,
         true,
         false,
         true,
         {},
         true,
         false,
         Ok{Outcome::superseded},
         0,
         1,
         {},
         false,
         false},
        {"rejected stays quiet",
         kDouble,
         true,
         kAdvanced,
         true,
         true,
         false,
         true,
         {},
         true,
         false,
         Ok{Outcome::rejected},
         0,
         1,
         {},
         false,
         false},
        {"two streams failing say so like one stream",
         kDouble,
         true,
         kAdvanced,
         true,
         true,
         false,
         true,
         {},
         true,
         false,
         failure(u"engine"_qs),
         0,
         1,
         {generic},
         false,
         false},
        {"one stream failing",
         kSingle,
         true,
         kAutomatic,
         true,
         true,
         false,
         true,
         {},
         true,
         false,
         failure(u"engine"_qs),
         0,
         1,
         {generic},
         false,
         false},
        {"a running command ignores the start",
         kDouble,
         true,
         kAdvanced,
         true,
         true,
         false,
         true,
         {},
         true,
         false,
         std::nullopt,
         0,
         1,
         {},
         false,
         false},
        {"phone relay without a pairing",
         kDouble,
         false,
         kAdvanced,
         false,
         false,
         false,
         true,
         {},
         true,
         true,
         Ok{Outcome::started},
         0,
         0,
         {u"error: Enter the desktop's connection address first, for example 192.168.1.8:8080."_qs},
         false,
         false},
        {"phone relay paired",
         kDouble,
         false,
         kAdvanced,
         false,
         false,
         false,
         false,
         {},
         false,
         false,
         Ok{Outcome::started},
         0,
         1,
         {},
         false,
         true},
        {"phone microphone granted before",
         kSingle,
         false,
         kAutomatic,
         false,
         false,
         false,
         true,
         {},
         false,
         false,
         Ok{Outcome::started},
         0,
         1,
         {},
         false,
         true},
        {"phone microphone granted on asking",
         kSingle,
         false,
         kAutomatic,
         false,
         false,
         false,
         false,
         MicrophonePermissionStatus::denied,
         true,
         false,
         Ok{Outcome::started},
         0,
         1,
         {},
         false,
         true},
        {"phone microphone refused",
         kSingle,
         false,
         kAutomatic,
         false,
         false,
         false,
         false,
         MicrophonePermissionStatus::denied,
         false,
         false,
         Ok{Outcome::started},
         0,
         0,
         {microphone},
         false,
         false},
        {"phone microphone refused for good",
         kSingle,
         false,
         kAutomatic,
         false,
         false,
         false,
         false,
         MicrophonePermissionStatus::permanentlyDenied,
         true,
         false,
         Ok{Outcome::started},
         0,
         0,
         {},
         true,
         false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Each row gets its own steps, notifications, navigator and flow, so counters start at 0
        // and no text or page of an earlier row is left over.
        ScriptedStartSteps scripted;
        scripted.record.mode = row.mode;
        scripted.native = row.native;
        scripted.mode = row.capture;
        scripted.nativeMicrophone = row.nativeMicrophone;
        scripted.screenCapture = row.screenCapture;
        if (row.nativeRequestFails)
            scripted.nativeRequestAnswer = failure(u"请先允许麦克风权限。"_qs);
        scripted.phoneMicrophone = row.phoneMicrophone;
        scripted.phoneStatus = row.phoneStatus;
        scripted.phoneGrants = row.phoneGrants;
        // This text does not reach the user: the row expects a hint to enter the desktop's address
        // in its place.
        if (row.pairingMissing)
            scripted.pairing = failure(u"Network connection URL is not set"_qs);
        RecordingNotifications shown;
        FakePageNavigator pages;
        InterviewStartFlow start(scripted, shown, pages, QVariant(u"the view model"_qs));
        QSignalSpy settingsAsked(&start, &InterviewStartFlow::permissionSettingsRequested);
        scripted.startAnswer = row.started;

        runTask(start.run());
        QCoreApplication::processEvents();

        EXPECT_EQ(scripted.nativeRequests, row.nativeRequests);
        EXPECT_EQ(scripted.doubleStarts + scripted.singleStarts, row.starts);
        // A two-stream row must leave singleStarts at 0 and a one-stream row doubleStarts, so the
        // sum above cannot hide a start of the wrong kind.
        EXPECT_EQ(row.mode == kDouble ? scripted.singleStarts : scripted.doubleStarts, 0);
        EXPECT_EQ(shown.shown, row.shown);
        EXPECT_EQ(settingsAsked.size(), row.permissionSettings ? 1 : 0);
        // Stops the test on a mismatch, because the lines below read the front page and need one
        // to be there.
        ASSERT_EQ(pages.stack().size(), row.navigated ? 1U : 0U);
        if (row.navigated) {
            EXPECT_EQ(pages.stack().front()->location, u"/copilot/interview/session"_qs);
            EXPECT_EQ(pages.stack().front()->extra, QVariant(u"the view model"_qs));
        }
        // The grant has to be stored by the flow. In the row granted on asking the field goes from
        // false to true; where it was true from the beginning the check just confirms it stayed
        // so.
        if (row.phoneGrants && row.phoneStatus == MicrophonePermissionStatus::denied && !row.native) {
            EXPECT_TRUE(scripted.phoneMicrophone);
        }
        pages.go(u"/"_qs, {});
    }
}

// Uses one flow for all runs. The IT variety of Chinese is refused as soon as a target language is
// set, whether it is spoken or the target: alone it starts, to English or from English it is
// refused, and English to Mandarin starts.
TEST_F(InterviewStartFlowTest, RefusesBeforeAnyWorkWithoutATierOrWithTheItChineseInATranslation)
{
    steps.record.modelTier = nullptr;
    runTask(flow->run());
    EXPECT_EQ(notifications.shown, QStringList{u"error: An error occurred, please try again later."_qs});

    // Takes the default record from a new object, which brings the tier back.
    steps.record = ScriptedStartSteps{}.record;
    const struct {
        InterviewCopilotSessionSpeechLanguage spoken;
        std::optional<InterviewCopilotSessionSpeechLanguage> target;
        bool refused;
    } cases[] = {
        {InterviewCopilotSessionSpeechLanguage::cnInformationTechnology, std::nullopt, false},
        {InterviewCopilotSessionSpeechLanguage::cnInformationTechnology,
         InterviewCopilotSessionSpeechLanguage::usEnglish, true},
        {InterviewCopilotSessionSpeechLanguage::usEnglish,
         InterviewCopilotSessionSpeechLanguage::cnInformationTechnology, true},
        {InterviewCopilotSessionSpeechLanguage::usEnglish, InterviewCopilotSessionSpeechLanguage::cnMandarin, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.spoken));
        notifications.shown.clear();
        steps.doubleStarts = steps.singleStarts = 0;
        steps.record.speechLanguage = row.spoken;
        steps.record.translateTo = row.target;
        runTask(flow->run());
        EXPECT_EQ(steps.doubleStarts + steps.singleStarts, row.refused ? 0 : 1);
        EXPECT_EQ(notifications.shown.size(), row.refused ? 1 : 0);
        if (row.refused) {
            // Only the beginning is compared. The refusal comes as a banner, unlike the missing
            // tier, which comes as an error.
            EXPECT_TRUE(notifications.shown.front().startsWith(u"banner: When translation is enabled"_qs));
        }
    }
}

TEST_F(InterviewStartFlowTest, ASecondTapDuringAOneStreamStartIsIgnored)
{
    steps.record.mode = kSingle;
    // Stands for the first tap's start still under way. The other answers would let a start
    // through, so the 0 below comes from this flag alone.
    steps.singleRunning = true;
    runTask(flow->run());
    EXPECT_EQ(steps.singleStarts, 0);
    EXPECT_EQ(steps.nativeRequests, 0);
}

// The order is what counts: the start is held, the flow is destroyed while it waits, and only then
// does the answer arrive. Steps, notifications and navigator belong to the fixture and outlive the
// flow, so they can show what a late answer did.
TEST_F(InterviewStartFlowTest, AScreenGoneDuringTheStartNeitherNavigatesNorShowsAnything)
{
    steps.record.mode = kDouble;
    steps.held.emplace();
    flow->start();
    QCoreApplication::processEvents();
    // Makes sure the start is really waiting; destroying a flow that had not got this far would
    // prove nothing.
    ASSERT_EQ(steps.doubleStarts, 1);
    flow.reset();
    steps.held->complete(Ok{Outcome::started});
    QCoreApplication::processEvents();
    EXPECT_TRUE(navigator.stack().empty());

    // The same with a failure: no toast for a screen no longer there.
    steps.held.emplace();
    flow = std::make_unique<InterviewStartFlow>(steps, notifications, navigator, QVariant());
    flow->start();
    QCoreApplication::processEvents();
    flow.reset();
    // With a living flow the same failure shows the general error, as the table test has it, so
    // the empty list below comes from the flow being gone.
    steps.held->complete(failure(u"engine"_qs));
    QCoreApplication::processEvents();
    EXPECT_TRUE(notifications.shown.isEmpty());
}

} // namespace
} // namespace vantoro
