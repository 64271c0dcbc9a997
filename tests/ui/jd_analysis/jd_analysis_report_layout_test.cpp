/*
 * Checks how an analysis attempt turns into what the screen shows: the status wording and badge
 * tone, the report's header and sections, the attachment the app bar hands on and the choice of
 * workspace. Most tests walk a table of cases, build attempts through one helper, call a rule and
 * compare the outcome with the row. Labels depend on the interface language, so the tests that
 * compare them hold a scoped language while they run. The screen rule tests compare no translated
 * text and set none.
 */
#include "jd_analysis_report_samples.h"
#include "support/printers.h"
#include "ui/jd_analysis/jd_analysis_labels.h"
#include "ui/jd_analysis/jd_analysis_report_layout.h"
#include "ui/jd_analysis/jd_analysis_screen_rules.h"
#include "ui/scoped_language.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using Status = JdAnalysisAttemptStatus;

// The id is always 7, which is where the 7 in the expected attachments and summaries comes from.
// Arguments left out stay absent, which is not the same as present but empty.
JdAnalysisAttemptDetail attempt(Status status, std::optional<JdAnalysisReport> report = std::nullopt,
                                std::optional<QString> code = std::nullopt,
                                std::optional<QString> message = std::nullopt)
{
    return {.attemptId = 7, .status = status, .report = std::move(report), .errorCode = code, .errorMessage = message};
}

// Words are compared in both languages, the tone once per status under English. The English word
// also names the status when a tone comparison fails.
TEST(JdAnalysisLabelsTest, EveryStatusHasItsWordsAndTone)
{
    struct Case {
        Status status;
        QString chinese;
        QString english;
        AppBadgeTone::Value tone;
    };
    const std::vector<Case> cases{
        {Status::queued, u"排队中"_qs, u"Queued"_qs, AppBadgeTone::Warning},
        {Status::running, u"分析中"_qs, u"Analyzing"_qs, AppBadgeTone::Live},
        {Status::succeeded, u"已完成"_qs, u"Completed"_qs, AppBadgeTone::Success},
        {Status::failed, u"失败"_qs, u"Failed"_qs, AppBadgeTone::Danger},
        {Status::abandoned, u"已取消"_qs, u"Canceled"_qs, AppBadgeTone::Neutral},
    };
    for (const Case& c : cases) {
        {
            // The inner braces end the Chinese setting before the English one starts, so the two
            // guards never overlap within a pass.
            const test::ScopedLanguage chinese(u"zh"_qs);
            EXPECT_EQ(jdAnalysisStatusLabel(c.status), c.chinese);
        }
        const test::ScopedLanguage english(u"en"_qs);
        EXPECT_EQ(jdAnalysisStatusLabel(c.status), c.english);
        EXPECT_EQ(jdAnalysisStatusTone(c.status), c.tone) << c.english.toStdString();
    }
}

// Each row gives the whole header expected and the number of sections; order and content of the
// sections have a test of their own.
TEST(JdAnalysisReportLayoutTest, TheHeaderFollowsTheAttemptsState)
{
    const test::ScopedLanguage english(u"en"_qs);
    struct Case {
        const char* name;
        JdAnalysisAttemptDetail attempt;
        // Asks for the use action. The rows expect it to take effect only for a succeeded attempt
        // that has a report.
        bool showUseAction;
        JdAnalysisReportHeader header;
        qsizetype sections;
    };
    // The attachment behind the use action joins the attempt's id with the title of the report's
    // hero, here that of the sample report.
    const InterviewJdAttachment use{.attemptId = 7, .title = u"Data engineer"_qs};
    // The first row carries a report and still expects no sections, so a failure hides the report;
    // its message wins over the code x. With a code alone, the code becomes the subtitle. A
    // running attempt with a report gets all six sections but no use action. Without a report,
    // title and subtitle fall back to fixed sentences that depend on the status.
    const std::vector<Case> cases{
        {"failed with code and message",
         attempt(Status::failed, test::sampleJdReport(), u"x"_qs, u"It broke"_qs),
         true,
         {u"Failed"_qs, u"It broke"_qs, u"Failed"_qs, AppBadgeTone::Danger, std::nullopt},
         0},
        {"failed with a code only",
         attempt(Status::failed, std::nullopt, u"image_unreadable"_qs),
         true,
         {u"Failed"_qs, u"image_unreadable"_qs, u"Failed"_qs, AppBadgeTone::Danger, std::nullopt},
         0},
        {"abandoned",
         attempt(Status::abandoned),
         true,
         {u"Canceled"_qs, u""_qs, u"Canceled"_qs, AppBadgeTone::Neutral, std::nullopt},
         0},
        {"succeeded in the wide layout",
         attempt(Status::succeeded, test::sampleJdReport()),
         true,
         {u"Data engineer"_qs, u"Scale first"_qs, u"Completed"_qs, AppBadgeTone::Success, use},
         6},
        {"succeeded in a compact page",
         attempt(Status::succeeded, test::sampleJdReport()),
         false,
         {u"Data engineer"_qs, u"Scale first"_qs, u"Completed"_qs, AppBadgeTone::Success, std::nullopt},
         6},
        {"running with a report",
         attempt(Status::running, test::sampleJdReport()),
         true,
         {u"Data engineer"_qs, u"Scale first"_qs, u"Analyzing"_qs, AppBadgeTone::Live, std::nullopt},
         6},
        {"succeeded without report",
         attempt(Status::succeeded),
         true,
         {u"Report unavailable"_qs,
          u"This analysis has completed, but the backend did not return report content that can be displayed."_qs,
          u"Completed"_qs, AppBadgeTone::Success, std::nullopt},
         0},
        {"queued",
         attempt(Status::queued),
         true,
         {u"Waiting to start the analysis"_qs, u"The report appears here as soon as the analysis finishes."_qs,
          u"Queued"_qs, AppBadgeTone::Warning, std::nullopt},
         0},
        {"running",
         attempt(Status::running),
         true,
         {u"Analyzing the job description"_qs, u"The report appears here as soon as the analysis finishes."_qs,
          u"Analyzing"_qs, AppBadgeTone::Live, std::nullopt},
         0},
    };
    for (const Case& c : cases) {
        const JdAnalysisReportLayout layout = JdAnalysisReportLayout::of(c.attempt, c.showUseAction);
        // Title and subtitle go into the failure text because they are what differs most between
        // the rows.
        EXPECT_EQ(layout.header, c.header)
            << c.name << ": " << layout.header.title.toStdString() << " / " << layout.header.subtitle.toStdString();
        EXPECT_EQ(layout.sections.size(), c.sections) << c.name;
    }
}

// The sample report has one entry per section, so an index reaches a known section and its first
// block is the one made from that entry.
TEST(JdAnalysisReportLayoutTest, SectionsComeInTheirOrderWithTheirBulletsAndSignals)
{
    // Section titles follow this language, while titles, bodies and bullets taken from the report
    // keep the text they came with.
    const test::ScopedLanguage chinese(u"zh"_qs);
    const JdAnalysisReportLayout layout
        = JdAnalysisReportLayout::of(attempt(Status::succeeded, test::sampleJdReport()), false);
    // Gathering the titles lets one comparison check wording, order and number together.
    QStringList titles;
    for (const JdAnalysisReportSection& section : layout.sections)
        titles.append(section.title);
    EXPECT_EQ(
        titles,
        (QStringList{u"验证要点"_qs, u"能力地图"_qs, u"问题方向"_qs, u"准备案例"_qs, u"边界提醒"_qs, u"下一步"_qs}));

    // A validation point's summary becomes the body and its evidence the bullets. The expected
    // block leaves both signals at their defaults.
    EXPECT_EQ(layout.sections[0].blocks[0],
              (JdAnalysisReportBlock{.title = u"V"_qs, .body = u"v-body"_qs, .bullets = {u"e1"_qs}}));
    // Evidence comes first, then each item joined as name, colon and signal: c1 and c2 are
    // followed by Communication with Clear.
    EXPECT_EQ(layout.sections[1].blocks[0].bullets, (QStringList{u"c1"_qs, u"c2"_qs, u"Communication: Clear"_qs}));
    // The sample's empty good signal arrives as empty text beside the risk signal, so neither one
    // suppresses the other.
    EXPECT_EQ(layout.sections[2].blocks[0],
              (JdAnalysisReportBlock{.title = u"Q"_qs,
                                     .body = u"q-body"_qs,
                                     .bullets = {u"Why?"_qs},
                                     .goodSignal = u""_qs,
                                     .riskSignal = u"vague"_qs}));
    // The body of a preparation case comes from its reason, the why field.
    EXPECT_EQ(layout.sections[3].blocks[0].body, u"p-why"_qs);
    // A limit in the sample carries only a title and a description, which leaves nothing to list.
    EXPECT_TRUE(layout.sections[4].blocks[0].bullets.isEmpty());
    // Empty actions still make two bullets.
    EXPECT_EQ(layout.sections[5].blocks[0].bullets, (QStringList{u""_qs, u""_qs}));

    JdAnalysisReport bare = test::sampleJdReport();
    // Emptying the five lists should remove their sections altogether instead of leaving bare
    // titles. The next step is a single value, not a list, so its section remains.
    bare.validationPoints.clear();
    bare.capabilityMap.clear();
    bare.questionFamilies.clear();
    bare.preparationCases.clear();
    bare.limits.clear();
    const JdAnalysisReportLayout nextOnly = JdAnalysisReportLayout::of(attempt(Status::succeeded, bare), false);
    // This must stop the test on a wrong count, because the next line reads the first section.
    ASSERT_EQ(nextOnly.sections.size(), 1);
    EXPECT_EQ(nextOnly.sections[0].title, u"下一步"_qs);
}

// An attachment needs a mode other than the dashboard, a succeeded status and a report, all at
// once. The first, fourth and fifth rows each break one of these, and the last has no attempt at
// all.
TEST(JdAnalysisScreenRulesTest, TheAppBarHandsOnOnlyASucceededReportOutsideTheDashboard)
{
    using Mode = JdAnalysisCompactMode;
    struct Case {
        const char* name;
        Mode mode;
        std::optional<JdAnalysisAttemptDetail> selected;
        std::optional<InterviewJdAttachment> expected;
    };
    const InterviewJdAttachment attachment{.attemptId = 7, .title = u"Data engineer"_qs};
    const std::vector<Case> cases{
        {"dashboard", Mode::dashboard, attempt(Status::succeeded, test::sampleJdReport()), std::nullopt},
        {"create with a report", Mode::create, attempt(Status::succeeded, test::sampleJdReport()), attachment},
        {"detail with a report", Mode::detail, attempt(Status::succeeded, test::sampleJdReport()), attachment},
        {"detail still running", Mode::detail, attempt(Status::running, test::sampleJdReport()), std::nullopt},
        {"detail without report", Mode::detail, attempt(Status::succeeded), std::nullopt},
        {"nothing shown", Mode::create, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JdAnalysisScreenRules::compactAppBarAttachment(c.mode, c.selected), c.expected) << c.name;

    // The boundary lies between 979 and 980: the first width still shows the compact app bar, the
    // second no longer does.
    for (const auto& [width, shown] : {std::pair{390, true}, std::pair{700, true}, std::pair{979, true},
                                       std::pair{980, false}, std::pair{1280, false}})
        EXPECT_EQ(JdAnalysisScreenRules::showsCompactAppBar(width), shown) << width;
}

// Loading takes precedence over what is already shown. With 8 being opened over the shown attempt
// 7, the workspace is the loading one and the summary is that of 8.
TEST(JdAnalysisScreenRulesTest, TheWorkspaceAndTheLoadingCardFollowWhatIsChosen)
{
    // Id 99 in the last row is in neither entry, so no summary is found, yet the workspace still
    // shows loading.
    const QList<JdAnalysisAttemptSummary> attempts{{.attemptId = 7, .status = Status::succeeded, .title = u"Seven"_qs},
                                                   {.attemptId = 8, .status = Status::running, .title = u"Eight"_qs}};
    struct Case {
        const char* name;
        bool loading;
        std::optional<qint64> loadingId;
        std::optional<JdAnalysisAttemptDetail> selected;
        JdAnalysisWorkspace workspace;
        std::optional<qint64> summaryId;
    };
    const std::vector<Case> cases{
        {"nothing", false, std::nullopt, std::nullopt, JdAnalysisWorkspace::create, std::nullopt},
        {"opening one", true, 8, std::nullopt, JdAnalysisWorkspace::loading, 8},
        {"opening another over one shown", true, 8, attempt(Status::succeeded), JdAnalysisWorkspace::loading, 8},
        {"one shown", false, std::nullopt, attempt(Status::succeeded), JdAnalysisWorkspace::report, 7},
        {"opening one not listed", true, 99, std::nullopt, JdAnalysisWorkspace::loading, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JdAnalysisScreenRules::workspace(c.loading, c.selected), c.workspace) << c.name;
        // The id being loaded is preferred; without one, the shown attempt's id is looked up,
        // which gives 7 in the fourth row.
        const auto summary = JdAnalysisScreenRules::selectingSummary(c.loadingId, c.selected, attempts);
        // Only ids are compared, with an absent summary turned into an absent id so that both
        // sides have the same type.
        EXPECT_EQ(summary ? std::optional(summary->attemptId) : std::nullopt, c.summaryId) << c.name;
    }
}

} // namespace
} // namespace vantoro
