/*
 * Turns plain fact structs into what the workspace tab and its setup form should show, and checks
 * the results field by field, with no window or view model involved. Cases start from loaded(),
 * showing() or a ready setup, and with() changes a copy of that start. The screens come back with
 * finished texts, so a ScopedLanguage guard has to be alive before the facts are passed in. The
 * tables also pin down precedence: many cases set facts that fit several outcomes and expect one
 * of them.
 */
#include "ui/resume_analysis/analysis_attempts.h"
#include "ui/resume_analysis/views/resume_analysis_workspace_screen.h"
#include "ui/scoped_language.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using Status = ResumeAnalysisAttemptStatus;
using Kind = ResumeAnalysisIssueKind;
using View = ResumeAnalysisWorkspaceScreen::View;
using Action = ResumeAnalysisWorkspaceScreen::Action;
using Facts = ResumeAnalysisWorkspaceFacts;

// The state after the first list has arrived, with nothing selected. The flag decides how a failed
// list is treated: without it the failure fills the tab, with it a selected report stays.
Facts loaded()
{
    return Facts{.hasLoadedAttempts = true};
}

// Puts the same id into the detail and into selectedAttemptId, so the selection and its detail
// agree. A case that needs a selection whose detail is absent sets selectedAttemptId on loaded()
// instead.
Facts showing(Status status, qint64 id = 7, const QString& errorMessage = {})
{
    Facts facts = loaded();
    facts.selectedAttempt = test::analysisDetail(id, status);
    // The default argument is a null QString, which leaves the message from analysisDetail()
    // alone. An empty but non-null string would overwrite it.
    if (!errorMessage.isNull())
        facts.selectedAttempt->errorMessage = errorMessage;
    facts.selectedAttemptId = id;
    return facts;
}

// Takes the facts by value, so a shared base such as the ready setup further down is the same for
// each case. The template parameter hides the Facts alias, which lets this serve the setup facts
// as well.
template<typename Facts, typename Change>
Facts with(Facts facts, Change change)
{
    change(facts);
    return facts;
}

// The defaults are expectations too, since each field is compared. A case written as
// {View::loading} therefore also demands empty texts, no action and no ids.
struct Expected {
    View view;
    const char16_t* chineseTitle = u"";
    const char16_t* chineseDescription = u"";
    const char16_t* englishTitle = u"";
    const char16_t* englishDescription = u"";
    // Empty: the failure view's own "Analyze again".
    const char16_t* chinesePrimary = u"";
    const char16_t* englishPrimary = u"";
    Action primary = Action::none;
    // Set in the cases whose action names its target: pollSelected carries 7 and selectAttempt
    // carries 8. It stays empty for startNew, refreshAttempts and retrySelectedAttempt.
    std::optional<qint64> primaryAttemptId{};
    // The successful report offered as a way back. It comes from latestSucceededAttemptId when a
    // detail is absent or the attempt failed, and from previousSuccessfulAttemptId while the
    // attempt is queued or running.
    std::optional<qint64> previousReportId{};
};

// Before the first list arrives, loading wins over setup and so does a failed list. Afterwards
// setup and a pending detail come before the selected attempt's own state, and a polling issue
// comes before the progress view that a running attempt would get.
TEST(ResumeAnalysisWorkspaceScreenTest, TheFirstMatchingRuleChoosesWhatTheTabShows)
{
    struct Case {
        const char* name;
        Facts facts;
        Expected expected;
    };
    // The last cases settle the texts of an attempt that ended badly. A message of nothing but
    // whitespace counts as none and gives way to the general sentence, while one with content
    // keeps its surrounding spaces. If another attempt is active, here 8, the button leads to that
    // one's progress instead of starting a new analysis.
    const Case cases[] = {
        {"the first load runs", Facts{.isLoading = true, .isShowingSetup = true}, {View::loading}},
        {"setup before the first load", Facts{.isShowingSetup = true}, {View::setup}},
        {"the first list failed",
         Facts{.attemptsFailed = true, .isShowingSetup = true, .latestSucceededAttemptId = 3},
         {View::failure, u"分析记录暂时加载失败", u"请重试加载记录，避免重复启动一份正在进行的分析。",
          u"Analysis history could not be loaded",
          u"Try loading history again to avoid starting a duplicate analysis already in progress.", u"重试",
          u"Try again", Action::refreshAttempts}},
        {"a later refresh failed keeps the state",
         with(showing(Status::succeeded),
              [](Facts& f) {
                  // Either fact would decide the view before the first load. With
                  // hasLoadedAttempts set, the report on screen outlasts both a failed and a
                  // running refresh.
                  f.attemptsFailed = true;
                  f.isLoading = true;
              }),
         {.view = View::report, .primary = Action::startNew}},
        {"setup after loading", with(loaded(), [](Facts& f) { f.isShowingSetup = true; }), {View::setup}},
        {"fetching a detail", with(loaded(), [](Facts& f) { f.isLoadingAttempt = true; }), {View::loading}},
        {"no detail, with a report to go back to",
         with(loaded(),
              [](Facts& f) {
                  // Attempt 9 is selected but has no detail, and the latest success is 3, a
                  // different attempt. The button retries the selection and 3 is offered as the
                  // way back.
                  f.issue = Kind::attemptLoadFailed;
                  f.selectedAttemptId = 9;
                  f.latestSucceededAttemptId = 3;
              }),
         {View::failure, u"这份分析报告暂时加载失败", u"请重新打开这份分析再试一次。",
          u"This report could not be loaded", u"Open this analysis again to try once more.", u"重试", u"Try again",
          Action::retrySelectedAttempt, std::nullopt, 3}},
        {"no detail of the latest report itself",
         with(loaded(),
              [](Facts& f) {
                  // The selection is itself the latest success, 3 and 3, so a way back would lead
                  // to the same report and none is expected. This issue kind shares its texts with
                  // attemptLoadFailed.
                  f.issue = Kind::attemptResumeMismatch;
                  f.selectedAttemptId = 3;
                  f.latestSucceededAttemptId = 3;
              }),
         {View::failure, u"这份分析报告暂时加载失败", u"请重新打开这份分析再试一次。",
          u"This report could not be loaded", u"Open this analysis again to try once more.", u"重试", u"Try again",
          Action::retrySelectedAttempt}},
        {"no detail and no issue says the general sentence once",
         loaded(),
         {View::failure, u"分析启动失败，请稍后重试", u"", u"Analysis could not be started. Try again later.", u"",
          u"重试", u"Try again", Action::retrySelectedAttempt}},
        {"polling interrupted",
         with(showing(Status::running),
              [](Facts& f) {
                  // The same running attempt without this issue shows progress, as the case
                  // "running" expects. The button polls attempt 7 again, and the empty label
                  // leaves its wording to the view.
                  f.pollingIssue = Kind::pollingInterrupted;
                  f.previousSuccessfulAttemptId = 3;
              }),
         {View::failure, u"暂时无法获取最新进度，请重试", u"分析启动失败，请稍后重试",
          u"The latest progress is unavailable. Try again.", u"Analysis could not be started. Try again later.", u"",
          u"", Action::pollSelected, 7, 3}},
        {"polling timed out while queued",
         with(showing(Status::queued), [](Facts& f) { f.pollingIssue = Kind::pollingTimedOut; }),
         {View::failure, u"分析时间比预期更长，请稍后从列表回来查看", u"可以先离开，分析会在后台继续。",
          u"Analysis is taking longer than expected. Return from the resume list later.",
          u"You can leave this page. Analysis will continue in the background.", u"", u"", Action::pollSelected, 7}},
        {"running",
         with(showing(Status::running), [](Facts& f) { f.previousSuccessfulAttemptId = 3; }),
         {.view = View::progress, .previousReportId = 3}},
        {"queued without a previous report", showing(Status::queued), {View::progress}},
        {"failed with a blank message",
         with(showing(Status::failed, 7, u"  \n"_qs), [](Facts& f) { f.latestSucceededAttemptId = 3; }),
         {View::failure, u"最近一次分析没有完成", u"上一份成功报告仍可查看，你也可以重新分析。",
          u"The latest analysis did not finish",
          u"Your previous successful report is still available, or you can analyze again.", u"", u"", Action::startNew,
          std::nullopt, 3}},
        {"abandoned with a message shown untrimmed",
         showing(Status::abandoned, 7, u" 超时 "_qs),
         {View::failure, u"最近一次分析没有完成", u" 超时 ", u"The latest analysis did not finish", u" 超时 ", u"", u"",
          Action::startNew}},
        {"failed while another runs",
         with(showing(Status::failed), [](Facts& f) { f.activeAttemptId = 8; }),
         {View::failure, u"最近一次分析没有完成", u"上一份成功报告仍可查看，你也可以重新分析。",
          u"The latest analysis did not finish",
          u"Your previous successful report is still available, or you can analyze again.", u"查看进度",
          u"View progress", Action::selectAttempt, 8}},
    };
    // The whole table runs once per language, so a text present in one translation and absent from
    // the other fails under its own trace.
    for (const bool chinese : {true, false}) {
        // Lives for one pass of the outer loop, so one language is taken out before the next is
        // installed.
        const test::ScopedLanguage shown(chinese ? u"zh"_qs : u"en"_qs);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (chinese ? " (zh)" : " (en)"));
            const ResumeAnalysisWorkspaceScreen screen = resumeAnalysisWorkspaceScreen(c.facts);
            const Expected& e = c.expected;
            EXPECT_EQ(screen.view, e.view);
            // QString treats null and empty as equal, so an expected u"" matches a title that was
            // not set at all.
            EXPECT_EQ(screen.title, QString::fromUtf16(chinese ? e.chineseTitle : e.englishTitle));
            EXPECT_EQ(screen.description, QString::fromUtf16(chinese ? e.chineseDescription : e.englishDescription));
            EXPECT_EQ(screen.primaryLabel, QString::fromUtf16(chinese ? e.chinesePrimary : e.englishPrimary));
            EXPECT_EQ(screen.primary, e.primary);
            EXPECT_EQ(screen.primaryAttemptId, e.primaryAttemptId);
            EXPECT_EQ(screen.previousReportId, e.previousReportId);
        }
    }
}

// Two separate sets of facts stand for two moments in time. Nothing carries over from the first to
// the second.
TEST(ResumeAnalysisWorkspaceScreenTest, TheReportCarriesItsNoticesAndItsUpdateButton)
{
    const test::ScopedLanguage english(u"en"_qs);
    // A newer analysis runs: the live notice, and the update button follows it.
    const ResumeAnalysisWorkspaceScreen whileActive
        = resumeAnalysisWorkspaceScreen(with(showing(Status::succeeded, 3), [](Facts& f) {
              // The active attempt gives the update button its target, 8, while the selected
              // report stays 3.
              f.activeAttemptId = 8;
              f.showingPreviousReportWhileActive = true;
          }));
    EXPECT_EQ(whileActive.view, View::report);
    EXPECT_TRUE(whileActive.liveNotice);
    // Each half checks both notices, one present and the other absent, so that a swap of the two
    // would be noticed.
    EXPECT_FALSE(whileActive.updateFailedNotice);
    EXPECT_EQ(whileActive.updateLabel, u"View progress"_qs);
    EXPECT_EQ(whileActive.primary, Action::selectAttempt);
    // Comparing an optional with a plain number also fails when the optional is empty, so this
    // covers presence and value together.
    EXPECT_EQ(whileActive.primaryAttemptId, 8);

    // Then the newer one failed: the warning, and the report's own "Update report" starts anew.
    const ResumeAnalysisWorkspaceScreen afterFailure = resumeAnalysisWorkspaceScreen(
        with(showing(Status::succeeded, 3), [](Facts& f) { f.hasFailedUpdateWarning = true; }));
    EXPECT_TRUE(afterFailure.updateFailedNotice);
    EXPECT_FALSE(afterFailure.liveNotice);
    EXPECT_EQ(afterFailure.updateLabel, QString());
    EXPECT_EQ(afterFailure.primary, Action::startNew);
}

// Keeps the tier the user sees apart from the identifier that belongs to it, such as deep and
// "good".
ResumeAnalysisTierOption tier(ResumeAnalysisDisplayTier display, const QString& id, std::chrono::seconds duration)
{
    return {.displayTier = display, .tier = {id}, .expectedDuration = duration};
}

// Most cases spoil one condition of a ready setup and expect the button disabled. A recorded start
// is the exception: it needs neither options nor a known tier, but canStart can still hold it
// back.
TEST(ResumeAnalysisWorkspaceScreenTest, StartIsOfferedOnlyWhenEverythingIsReadyOrARecordedStartWaits)
{
    using Setup = ResumeAnalysisSetupFacts;
    using Options = ResumeAnalysisSetupScreen::Options;
    const test::ScopedLanguage chinese(u"zh"_qs);
    // The summary is built from the option that matches selectedTier. Here that is the second one,
    // whose 180 seconds become "约 3 分钟".
    const Setup ready{.tierOptions = {tier(ResumeAnalysisDisplayTier::standard, u"general"_qs, 30s),
                                      tier(ResumeAnalysisDisplayTier::deep, u"good"_qs, 180s)},
                      .selectedTier = ResumeAnalysisDisplayTier::deep,
                      .canStart = true};
    struct Case {
        const char* name;
        Setup facts;
        bool enabled;
        // Describes the tier list separately from the button. An empty list counts as failed even
        // when optionsFailed is not set.
        Options options;
        const char16_t* label;
        // Empty when the selected tier is not among the options, as with precision against a list
        // of standard and deep.
        const char16_t* summary;
    };
    const Case cases[] = {
        {"ready", ready, true, Options::choice, u"开始分析", u"深度分析 · 约 3 分钟"},
        {"options loading", with(ready, [](Setup& s) { s.isLoadingOptions = true; }), false, Options::loading,
         u"开始分析", u"深度分析 · 约 3 分钟"},
        {"options failed", with(ready, [](Setup& s) { s.optionsFailed = true; }), false, Options::failed, u"开始分析",
         u"深度分析 · 约 3 分钟"},
        {"no known tier", with(ready, [](Setup& s) { s.tierOptions.clear(); }), false, Options::failed, u"开始分析",
         u""},
        {"chosen tier not offered",
         with(ready, [](Setup& s) { s.selectedTier = ResumeAnalysisDisplayTier::precision; }), false, Options::choice,
         u"开始分析", u""},
        {"the view model says no", with(ready, [](Setup& s) { s.canStart = false; }), false, Options::choice,
         u"开始分析", u"深度分析 · 约 3 分钟"},
        {"starting", with(ready, [](Setup& s) { s.isStarting = true; }), false, Options::choice, u"开始分析",
         u"深度分析 · 约 3 分钟"},
        {"saving", with(ready, [](Setup& s) { s.isSavingResume = true; }), false, Options::choice, u"正在保存最新简历…",
         u"深度分析 · 约 3 分钟"},
        {"save failed", with(ready, [](Setup& s) { s.resumeSaveFailed = true; }), false, Options::choice, u"开始分析",
         u"深度分析 · 约 3 分钟"},
        {"a recorded start with its tier gone and options failed",
         with(ready,
              [](Setup& s) {
                  // All that normally blocks a start is present here: the options failed and no
                  // tier is left. The recorded start keeps the button enabled, while the list and
                  // the summary still show the loss.
                  s.hasPendingCreate = true;
                  s.optionsFailed = true;
                  s.tierOptions.clear();
              }),
         true, Options::failed, u"开始分析", u""},
        {"a recorded start the view model holds back",
         with(ready,
              [](Setup& s) {
                  s.hasPendingCreate = true;
                  // canStart outranks the recorded start, so the button is disabled although
                  // options and tier are in order.
                  s.canStart = false;
              }),
         false, Options::choice, u"开始分析", u"深度分析 · 约 3 分钟"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ResumeAnalysisSetupScreen screen = resumeAnalysisSetupScreen(c.facts);
        EXPECT_EQ(screen.startEnabled, c.enabled);
        EXPECT_EQ(screen.options, c.options);
        EXPECT_EQ(screen.startLabel, QString::fromUtf16(c.label));
        EXPECT_EQ(screen.selectedSummary, QString::fromUtf16(c.summary));
    }
}

// A failed save yields the same empty texts as no issue at all. A failed creation has a single
// sentence, used as the title with an empty description so that it is not said twice.
TEST(ResumeAnalysisWorkspaceScreenTest, SetupShowsTheLastActionsIssueExceptAnUnsavedResume)
{
    const test::ScopedLanguage english(u"en"_qs);
    struct Case {
        std::optional<Kind> issue;
        const char* title;
        const char* description;
    };
    const Case cases[] = {
        {std::nullopt, "", ""},
        {Kind::saveFailed, "", ""},
        {Kind::createFailed, "Analysis could not be started. Try again later.", ""},
        {Kind::attemptsLoadFailed, "Analysis history could not be loaded",
         "Try loading history again to avoid starting a duplicate analysis already in progress."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // No tiers are given, which shows that the issue texts do not depend on the options being
        // ready.
        const ResumeAnalysisSetupScreen screen = resumeAnalysisSetupScreen({.actionIssue = c.issue});
        EXPECT_EQ(screen.issueTitle, QString::fromUtf8(c.title));
        EXPECT_EQ(screen.issueDescription, QString::fromUtf8(c.description));
    }
}

} // namespace
} // namespace vantoro
