/*
 * Checks the functions that turn interview settings state into row captions, actions, readiness
 * flags, list heights and error sentences. The tests build plain values, pass them in, often from
 * a table of cases, and compare what comes back with literals; no window or service is created.
 * The fixture installs the English catalogue around each test, so expected texts are English where
 * it has an entry and the Chinese source text elsewhere. Readiness rows are read by position,
 * which makes their order part of what is tested.
 */
#include "ui/interview/session_error_text.h"
#include "ui/interview/settings/interview_settings_rules.h"
#include "utils/general_exception.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace vantoro {
namespace {

// The English table; rows whose texts exist in Chinese only keep them.
class InterviewSettingsRulesTest : public ::testing::Test {
protected:
    // A fatal assertion here makes gtest skip the test body, so a catalogue that does not load
    // shows up as one clear failure instead of a text mismatch in every case. TearDown still runs
    // then, and removing a translator that was not installed does nothing.
    void SetUp() override
    {
        ASSERT_TRUE(m_texts.load(u":/i18n/vantoro_en.qm"_qs));
        QCoreApplication::installTranslator(&m_texts);
    }
    // Takes the catalogue out again, so tests of other fixtures in the same process do not inherit
    // the English texts.
    void TearDown() override { QCoreApplication::removeTranslator(&m_texts); }

    // Label and short label differ so that a test can tell which one was used: the settings row
    // captions "Pro answers" and puts "Pro" on its action, and the readiness row shows "Pro". The
    // empty description serves the help check.
    static SharedInterviewModelTier tier()
    {
        return std::make_shared<const InterviewModelTier>(InterviewModelTier{
            .id = u"pro"_qs, .label = u"Pro answers"_qs, .shortLabel = u"Pro"_qs, .description = {}});
    }

private:
    // Qt keeps only a pointer to an installed translator, so this must live until TearDown has
    // removed it.
    QTranslator m_texts;
};

// The leading flags differ in sense: the first one given to resumeRow means loaded, the first one
// given to hotwordsRow means still loading. So resumeRow(false, false, ...) and hotwordsRow(true,
// true, 3) are both loading rows, and the second shows that loading wins over a failure. For
// modelTierRow the flag matters when the tier is null: false reads as loading, true as a failed
// load.
TEST_F(InterviewSettingsRulesTest, ResumeTermsAndTierRowsCaptionTheirStateAndOfferTheMatchingAction)
{
    // Also given to the loading and failed cases, whose captions must not fall back to its title.
    const Thread resume{.id = u"7"_qs, .title = u"Backend CV"_qs};
    // The rows are computed while this array is initialised, which is after SetUp installed the
    // translator. At namespace scope they would be built before it and could hold untranslated
    // captions.
    const struct {
        const char* name;
        SettingsRow row;
        QString caption;
        QString actionLabel;
        SettingsRowAction action;
    } cases[] = {
        {"resumes loading", resumeRow(false, false, resume), u"正在加载中"_qs, {}, SettingsRowAction::none},
        // A failure wins over a resume still chosen from before.
        {"resumes failed", resumeRow(true, true, resume), u"Failed to load"_qs, u"Retry"_qs, SettingsRowAction::retry},
        {"no resume", resumeRow(true, false, std::nullopt), u"No resumes available"_qs, u"Upload resume"_qs,
         SettingsRowAction::openResumes},
        {"resume chosen", resumeRow(true, false, resume), u"Backend CV"_qs, u"Select"_qs, SettingsRowAction::open},
        {"terms loading", hotwordsRow(true, true, 3), u"Loading professional terms"_qs, u"Manage"_qs,
         SettingsRowAction::none},
        // The editor reloads first, so a failure keeps the way in.
        {"terms failed", hotwordsRow(false, true, 3), u"Failed to load professional terms"_qs, u"Manage"_qs,
         SettingsRowAction::open},
        {"terms counted", hotwordsRow(false, false, 3), u"3 configured"_qs, u"Manage"_qs, SettingsRowAction::open},
        {"no terms", hotwordsRow(false, false, 0), u"No professional terms yet"_qs, u"Manage"_qs,
         SettingsRowAction::open},
        {"tier set", modelTierRow(tier(), true), u"Pro answers"_qs, u"Pro"_qs, SettingsRowAction::open},
        {"tier loading", modelTierRow(nullptr, false), u"模型档位加载中"_qs, u"加载中"_qs, SettingsRowAction::none},
        {"tier load failed", modelTierRow(nullptr, true), u"模型档位加载失败"_qs, u"Retry"_qs,
         SettingsRowAction::retry},
    };
    for (const auto& expected : cases) {
        // Adds the case name to a failure message. The checks below are non-fatal, so one wrong
        // row does not hide the others.
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(expected.row.caption, expected.caption);
        EXPECT_EQ(expected.row.actionLabel, expected.actionLabel);
        EXPECT_EQ(expected.row.action, expected.action);
    }
    // An empty description means no help icon; without a tier the row says why the start waits.
    EXPECT_TRUE(modelTierRow(tier(), false).help.isEmpty());
    EXPECT_EQ(modelTierRow(nullptr, false).help, u"模型档位加载完成后才能开始面试。"_qs);
}

// The permissions a mode needs are checked first, then what was heard, and listening only chooses
// the wording while something is missing. Automatic needs the microphone alone, so it is ready
// with screen capture refused; advanced needs both permissions and both sounds. With only the
// microphone heard, advanced says 等待声音 while listening and 待检测 once stopped.
TEST_F(InterviewSettingsRulesTest, DesktopAudioSummaryTakesTheFirstMatchingLine)
{
    using Capture = InterviewCaptureMode;
    // Mode, microphone and screen-capture permission, microphone and system sound heard, listening.
    const struct {
        const char* name;
        // Filled by position with five bools after the mode, so reordering the fields of
        // NativeAudioState would still compile but change what each case means.
        NativeAudioState state;
        ReadinessRow row;
    } cases[] = {
        {"automatic without microphone",
         {Capture::automatic, false, false, true, false, false},
         {u"自动模式"_qs, u"需要授权"_qs, false}},
        // Permissions come before what was heard.
        {"advanced without screen capture",
         {Capture::advanced, true, false, true, true, false},
         {u"高级模式"_qs, u"需要授权"_qs, false}},
        {"automatic heard the microphone",
         {Capture::automatic, true, false, true, false, false},
         {u"自动模式"_qs, u"麦克风已检测"_qs, true}},
        {"advanced heard both",
         {Capture::advanced, true, true, true, true, false},
         {u"高级模式"_qs, u"两路已检测"_qs, true}},
        {"advanced heard the microphone only, listening",
         {Capture::advanced, true, true, true, false, true},
         {u"高级模式"_qs, u"等待声音"_qs, false}},
        {"advanced heard the microphone only, stopped",
         {Capture::advanced, true, true, true, false, false},
         {u"高级模式"_qs, u"待检测"_qs, false}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(nativeAudioSummary(expected.state), expected.row);
    }
}

// One state is changed in three stages, so each stage inherits what the earlier ones set. Settings
// that may stay off or at their default, such as knowledge base, prompt and translation, count as
// ready; a missing resume, JD, region or audio permission does not.
TEST_F(InterviewSettingsRulesTest, ReadinessMarksWhatIsMissingWithoutBlockingTheRest)
{
    // Fields not set below keep their defaults, and the expected prompt, translation and audio
    // rows rest on those.
    ReadinessState state;
    state.resumesLoaded = true;
    state.speechLanguageName = u"English (US)"_qs;
    state.hotwordCount = 4;
    state.modelTier = tier();
    state.knowledgeBaseEnabled = false;
    state.regionName = u"Frankfurt"_qs;
    // An unavailable region keeps its name as the value; only the ready flag turns false.
    state.regionAvailable = false;
    const QList<ReadinessRow> bare = readinessRows(state);
    const QList<ReadinessRow> expected{
        {u"简历"_qs, u"未选择"_qs, false},
        {u"Interview JD"_qs, u"No JD attached"_qs, false},
        {u"语言"_qs, u"English (US)"_qs, true},
        {u"Professional terms"_qs, u"4 configured"_qs, true},
        {u"模型"_qs, u"Pro"_qs, true},
        {u"知识库"_qs, u"未启用"_qs, true},
        {u"Answer prompt"_qs, u"Default answer style"_qs, true},
        {u"翻译"_qs, u"未启用"_qs, true},
        {u"Processing region"_qs, u"Frankfurt"_qs, false},
        {u"高级模式"_qs, u"需要授权"_qs, false},
    };
    EXPECT_EQ(bare, expected);

    state.resumesLoaded = false;
    state.modelTier = nullptr;
    // The count is still 4 from the first stage, so the terms row can only turn unready because
    // the failure overrides it.
    state.hotwordsFailed = true;
    const QList<ReadinessRow> loading = readinessRows(state);
    EXPECT_EQ(loading[0], (ReadinessRow{u"简历"_qs, u"正在加载中"_qs, false}));
    EXPECT_EQ(loading[3].ready, false);
    EXPECT_EQ(loading[4], (ReadinessRow{u"模型"_qs, u"加载中"_qs, false}));

    // A resume without a title is not ready; a failed list says so whatever was chosen.
    state.resumesLoaded = true;
    state.resume = Thread{.id = u"1"_qs, .title = {}};
    EXPECT_FALSE(readinessRows(state)[0].ready);
    state.resumesLoadFailed = true;
    EXPECT_EQ(readinessRows(state)[0].value, u"Failed to load"_qs);
}

// The cases fit a rule of window height less 260, raised to at least 220 and then capped at the
// given maximum. A 600 window gives 340, 480 lands exactly on 220, and 300 would give 40 but is
// raised to 220. The cap is applied last: with a maximum of 200 the result is 200, below the
// floor.
TEST_F(InterviewSettingsRulesTest, DialogListHeightShrinksWithTheWindowDownToItsFloor)
{
    const struct {
        int windowHeight;
        int maxHeight;
        int height;
    } cases[] = {
        {832, 420, 420}, {600, 420, 340}, {480, 420, 220}, {300, 420, 220}, {832, 460, 460}, {832, 200, 200},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.windowHeight);
        EXPECT_EQ(dialogListHeight(expected.windowHeight, expected.maxHeight), expected.height);
    }
}

// Reports fall into three groups: the exact relay text becomes the firewall hint, exception or
// result dumps become a plain sentence, and other text passes through unchanged. The outer wording
// decides for dumps: "Connection error: NetworkException..." reads as a lost connection, while a
// bare "NetworkException..." reads as a service that was not reached.
TEST_F(InterviewSettingsRulesTest, SessionErrorsShowUnderTheNetworkTitleAndTextFormsAsSentences)
{
    const QString unreachable = u"Couldn't reach the interview service. Check your network, then start the interview again."_qs;
    const struct {
        QString report;
        QString shown;
        // Not the same as the text being replaced: "network error" is shown as the relay hint and
        // still is not a text form.
        bool textForm;
    } cases[] = {
        {u"network error"_qs,
         u"Make sure the phone and computer are on the same trusted local network, the desktop relay is running, and "
         u"Vantoro is allowed through the system firewall. Guest networks or VPN isolation can block the connection."_qs,
         false},
        // Only the exact text is the relay's.
        {u"a network error happened"_qs, u"a network error happened"_qs, false},
        {u"麦克风采集已中断，请重新开始面试。"_qs, u"麦克风采集已中断，请重新开始面试。"_qs, false},
        {u"Connection error: NetworkException: The remote host closed the connection (ws://127.0.0.1:9/session)"_qs,
         u"The connection to the interview service was lost. Check your network, then start the interview again."_qs,
         true},
        {u"Failed to process data: FormatException: Server response code is missing"_qs,
         u"The interview service sent data that could not be read. Start the interview again."_qs, true},
        {u"Failed to start interview copilot session: Exception: broken"_qs,
         u"The interview could not start. Check your network and try again."_qs, true},
        {u"NetworkException: Connection refused (ws://127.0.0.1:9/session)"_qs, unreachable, true},
        {u"TimeoutException after 0:00:20.000000: interview server connection timed out"_qs, unreachable, true},
        {u"Result<void>.error(Exception: Network connection URL is not set)"_qs, unreachable, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.report.toStdString());
        // With false for an audio failure, even the microphone report is titled as a network
        // error; the next test passes true for the same text.
        const SessionErrorBanner banner = sessionErrorBanner(row.report, false);
        EXPECT_EQ(banner.title, u"Network Error"_qs);
        EXPECT_EQ(banner.message, row.shown);
        EXPECT_EQ(sessionErrorIsTextForm(row.report), row.textForm);
    }
}

// The title follows the flag, not the wording, and the microphone message itself stays as
// reported. For the expired pairing, neither the exception name nor its code may reach the banner.
TEST_F(InterviewSettingsRulesTest, AnAudioFailureIsTitledAsOneAndARefusedPairingSaysWhatToDo)
{
    const SessionErrorBanner audio = sessionErrorBanner(u"麦克风采集已中断，请重新开始面试。"_qs, true);
    EXPECT_EQ(audio.title, u"Audio device"_qs);
    EXPECT_EQ(audio.message, u"麦克风采集已中断，请重新开始面试。"_qs);
    const SessionErrorBanner spent
        = sessionErrorBanner(u"PcRelayClientException(pairing_expired): The pairing code has expired"_qs, false);
    EXPECT_EQ(spent.title, u"Network Error"_qs);
    EXPECT_EQ(spent.message, u"This pairing address has expired. Copy a new pairing address from the computer."_qs);
}

// Each helper gets one failure it can answer precisely and one it cannot. A missing URL asks for
// the address and a storage failure speaks of saving; a permission message already written for the
// user passes unchanged, while "no reply" is replaced by general advice.
TEST_F(InterviewSettingsRulesTest, StartFailuresReadAsSentencesNotTextForms)
{
    const Failure missing = makeFailure<GeneralException>(u"Network connection URL is not set"_qs);
    const Failure storage = makeFailure<StorageException>(u"disk full"_qs);
    const Failure ownAudio = makeFailure<GeneralException>(u"请先允许麦克风权限。"_qs);
    const Failure channel = makeFailure<FormatException>(u"no reply"_qs);
    EXPECT_EQ(connectionAddressFailureText(missing),
              u"Enter the desktop's connection address first, for example 192.168.1.8:8080."_qs);
    EXPECT_EQ(connectionAddressFailureText(storage), u"Couldn't save the connection address. Try again."_qs);
    EXPECT_EQ(audioPermissionFailureText(ownAudio), u"请先允许麦克风权限。"_qs);
    EXPECT_EQ(audioPermissionFailureText(channel),
              u"Couldn't ask this computer for the audio permissions. Restart Vantoro and try again."_qs);
}

// A pair is refused when cnInformationTechnology stands on either side of a translation. Without a
// target nothing is translated, so the same speech language is accepted: with usEnglish as target
// it is refused, with nullopt it is not.
TEST_F(InterviewSettingsRulesTest, TheReadinessPanelMarksTheLanguagesTheStartRefuses)
{
    using Language = InterviewCopilotSessionSpeechLanguage;
    const struct {
        Language speech;
        std::optional<Language> target;
        bool refused;
    } cases[] = {
        {Language::cnMandarin, std::nullopt, false},
        {Language::cnInformationTechnology, std::nullopt, false},
        {Language::cnMandarin, Language::usEnglish, false},
        {Language::cnInformationTechnology, Language::usEnglish, true},
        {Language::usEnglish, Language::cnInformationTechnology, true},
    };
    for (const auto& row : cases) {
        // An optional enum cannot be streamed, so the trace prints numbers, with -1 for no target.
        SCOPED_TRACE(testing::Message() << static_cast<int>(row.speech) << " to "
                                        << (row.target ? static_cast<int>(*row.target) : -1));
        EXPECT_EQ(translationBlocked(row.speech, row.target), row.refused);
        // A fresh state for each case leaves the blocked flag as the only difference between them.
        ReadinessState state;
        state.translationBlocked = translationBlocked(row.speech, row.target);
        const QList<ReadinessRow> rows = readinessRows(state);
        // Rows 2 and 7 are the speech language and the translation; the one flag must turn both.
        // The label is added because an index alone says little in a failure.
        EXPECT_EQ(rows[2].ready, !row.refused) << rows[2].label.toStdString();
        EXPECT_EQ(rows[7].ready, !row.refused) << rows[7].label.toStdString();
    }
}

} // namespace
} // namespace vantoro
