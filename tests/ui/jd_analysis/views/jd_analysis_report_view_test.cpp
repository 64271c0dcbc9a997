/*
 * Checks what the report view, the loading card and the report presenter show for an analysis
 * attempt in its various states. A test puts canned answers into `details` through serve(), builds
 * a screen with makeScreen(), selects the attempt and then reads the loaded QML by object name;
 * the last test opens no window and watches the presenter's signals instead. An answer has to be
 * in place before the selection that reads it, and the screen has to exist before showFile(),
 * which hands it to the QML. Attempt id 7 can be reused because serve() overwrites the earlier
 * answer.
 */
#include "jd_analysis_views_fixture.h"
#include "ui/jd_analysis/views/jd_analysis_report_presenter.h"

#include <QSignalSpy>

namespace vantoro::test {
namespace {

using Status = JdAnalysisAttemptStatus;

class JdAnalysisReportViewTest : public JdAnalysisViewsFixture {
protected:
    // The report view of `detail` as the screen's shown attempt.
    void showAttempt(JdAnalysisAttemptDetail detail, bool showUseAction)
    {
        // Read before the next line moves `detail` away. The selection then runs to its end before
        // the view loads, so the QML starts out with the attempt already selected.
        const qint64 id = detail.attemptId;
        serve(std::move(detail));
        makeScreen();
        runTask(screen->viewModel()->selectAttempt(id));
        showFile(u"JdAnalysisReportView.qml"_qs, {900, 3000}, {{u"showUseAction"_qs, showUseAction}});
    }
};

TEST_F(JdAnalysisReportViewTest, TheHeaderAndSectionsFollowTheAttemptsState)
{
    // Only the five lists are emptied; the hero and the next step stay. That is why this report
    // still has its title and subtitle but a single section.
    JdAnalysisReport bare = sampleJdReport();
    bare.validationPoints.clear();
    bare.capabilityMap.clear();
    bare.questionFamilies.clear();
    bare.preparationCases.clear();
    bare.limits.clear();
    // Kept in drawing order, because the lists are compared element by element and a swapped pair
    // would fail.
    const QStringList allSections{u"Validation points"_qs, u"Capability map"_qs, u"Question directions"_qs,
                                  u"Preparation cases"_qs, u"Limits"_qs,         u"Next step"_qs};
    struct Case {
        const char* name;
        JdAnalysisAttemptDetail attempt;
        bool showUseAction;
        QString title;
        QString subtitle; // "(not shown)" when absent
        QString badge;
        bool useShown;
        QStringList sections;
    };
    // With a report, title and subtitle come from its hero even while the attempt is running;
    // without one they come from the status. For a failure the message wins over the code: "E"
    // with a message shows the message, "E_OCR" alone shows the code. The use button needs three
    // things at once: the flag, a succeeded status and a report. The compact, running and
    // report-less cases each lack one of them.
    const std::vector<Case> cases{
        {"succeeded report, wide",
         {.attemptId = 7, .status = Status::succeeded, .report = sampleJdReport()},
         true,
         u"Data engineer"_qs,
         u"Scale first"_qs,
         u"Completed"_qs,
         true,
         allSections},
        {"succeeded report, compact",
         {.attemptId = 7, .status = Status::succeeded, .report = sampleJdReport()},
         false,
         u"Data engineer"_qs,
         u"Scale first"_qs,
         u"Completed"_qs,
         false,
         allSections},
        {"only a next step",
         {.attemptId = 7, .status = Status::succeeded, .report = bare},
         true,
         u"Data engineer"_qs,
         u"Scale first"_qs,
         u"Completed"_qs,
         true,
         {u"Next step"_qs}},
        {"running with a report",
         {.attemptId = 7, .status = Status::running, .report = sampleJdReport()},
         true,
         u"Data engineer"_qs,
         u"Scale first"_qs,
         u"Analyzing"_qs,
         false,
         allSections},
        {"failed with a code",
         {.attemptId = 7, .status = Status::failed, .errorCode = u"E_OCR"_qs},
         true,
         u"Failed"_qs,
         u"E_OCR"_qs,
         u"Failed"_qs,
         false,
         {}},
        {"failed with a message",
         {.attemptId = 7, .status = Status::failed, .errorCode = u"E"_qs, .errorMessage = u"<b>unreadable</b>"_qs},
         true,
         u"Failed"_qs,
         u"<b>unreadable</b>"_qs,
         u"Failed"_qs,
         false,
         {}},
        {"failed bare",
         {.attemptId = 7, .status = Status::failed},
         true,
         u"Failed"_qs,
         u"(not shown)"_qs,
         u"Failed"_qs,
         false,
         {}},
        {"abandoned",
         {.attemptId = 7, .status = Status::abandoned},
         true,
         u"Canceled"_qs,
         u"(not shown)"_qs,
         u"Canceled"_qs,
         false,
         {}},
        {"succeeded without report",
         {.attemptId = 7, .status = Status::succeeded},
         true,
         u"Report unavailable"_qs,
         u"This analysis has completed, but the backend did not return report content that can be displayed."_qs,
         u"Completed"_qs,
         false,
         {}},
        {"queued",
         {.attemptId = 7, .status = Status::queued},
         true,
         u"Waiting to start the analysis"_qs,
         u"The report appears here as soon as the analysis finishes."_qs,
         u"Queued"_qs,
         false,
         {}},
    };
    for (const Case& c : cases) {
        showAttempt(c.attempt, c.showUseAction);
        EXPECT_EQ(textOf(u"jdAnalysisReportTitle"_qs), c.title) << c.name;
        // textOf() gives "(not shown)" for a missing or hidden item, so an absent subtitle is told
        // apart from a visible one with empty text.
        EXPECT_EQ(textOf(u"jdAnalysisReportSubtitle"_qs), c.subtitle) << c.name;
        EXPECT_EQ(textOf(u"jdAnalysisStatusBadge"_qs), c.badge) << c.name;
        EXPECT_EQ(shown(u"jdAnalysisUseForInterview"_qs) != nullptr, c.useShown) << c.name;
        EXPECT_EQ(shownTexts(u"jdAnalysisSectionTitle"_qs), c.sections) << c.name;
        // Service texts stay plain, whatever they hold.
        for (QQuickItem* text : window->findAll(u"jdAnalysisReportSubtitle"_qs))
            EXPECT_EQ(text->property("textFormat").toInt(), Qt::PlainText) << c.name;
    }
}

TEST_F(JdAnalysisReportViewTest, BlocksShowTheirBulletsAndOnlyTheSignalsThatHaveText)
{
    showAttempt({.attemptId = 7, .status = Status::succeeded, .report = sampleJdReport()}, true);
    const QList<QQuickItem*> blocks = window->findAll(u"jdAnalysisReportBlock"_qs);
    // Stops the test here on a wrong count, since the checks below index up to 5. The blocks
    // follow the section order: 1 is a capability, 2 a question direction, 4 a limit and 5 the
    // next step.
    ASSERT_EQ(blocks.size(), 6);
    const auto texts = [](QQuickItem* block, const QString& name) { return shownTextsUnder(block, name); };
    EXPECT_EQ(texts(blocks[1], u"jdAnalysisBulletText"_qs),
              (QStringList{u"c1"_qs, u"c2"_qs, u"Communication: Clear"_qs}));
    EXPECT_EQ(texts(blocks[2], u"jdAnalysisSignalText"_qs), QStringList{u"vague"_qs});
    // findChild() also finds hidden items, so this shows that the good signal exists but is not
    // visible, where shown() could not tell hidden from missing.
    EXPECT_EQ(blocks[2]->findChild<QQuickItem*>(u"jdAnalysisGoodSignal"_qs)->isVisible(), false);
    EXPECT_EQ(blocks[2]->findChild<QQuickItem*>(u"jdAnalysisRiskSignal"_qs)->isVisible(), true);
    EXPECT_EQ(texts(blocks[4], u"jdAnalysisBulletText"_qs), QStringList{}) << "a limit has no bullets";
    // The next step always lists its two actions, empty or not.
    EXPECT_EQ(texts(blocks[5], u"jdAnalysisBulletText"_qs), (QStringList{QString(), QString()}));
    EXPECT_EQ(texts(blocks[5], u"jdAnalysisBlockBody"_qs), QStringList{u"n-body"_qs});
}

TEST_F(JdAnalysisReportViewTest, TheLoadingCardIsHeadedOnlyWithATitleAndAStatus)
{
    // One screen serves all three cases, because showFile() replaces only the window and binds the
    // new one to the same screen.
    makeScreen();
    struct Case {
        const char* name;
        QString title;
        QString statusLabel;
        bool headed;
    };
    const std::vector<Case> cases{
        {"both", u"Backend"_qs, u"Queued"_qs, true},
        {"no title", QString(), u"Queued"_qs, false},
        {"no status", u"Backend"_qs, QString(), false},
    };
    for (const Case& c : cases) {
        showFile(u"JdAnalysisReportLoading.qml"_qs, {900, 600},
                 {{u"title"_qs, c.title}, {u"statusLabel"_qs, c.statusLabel}});
        EXPECT_EQ(shown(u"jdAnalysisLoadingHeader"_qs) != nullptr, c.headed) << c.name;
        // Without the header there is no title or badge to read; textOf() would give "(not shown)"
        // for both.
        if (c.headed) {
            EXPECT_EQ(textOf(u"jdAnalysisReportTitle"_qs), c.title) << c.name;
            EXPECT_EQ(textOf(u"jdAnalysisStatusBadge"_qs), c.statusLabel) << c.name;
        }
        const QQuickItem* spinner = shown(u"jdAnalysisLoadingSpinner"_qs);
        ASSERT_NE(spinner, nullptr) << c.name;
        // The spinner's area keeps its minimum height whether or not the header is there.
        EXPECT_GE(spinner->parentItem()->height(), 160) << c.name;
    }
}

TEST_F(JdAnalysisReportViewTest, AStoppedFollowSaysWhyAndRefreshFollowsAgain)
{
    using namespace std::chrono_literals;
    showAttempt({.attemptId = 8, .status = Status::running}, true);
    EXPECT_EQ(shown(u"jdAnalysisFollowStopped"_qs), nullptr);
    // From here on, looks at attempt 8 fail, while the detail already loaded stays in the view
    // model.
    failDetail(8);
    screen->viewModel()->pollAttemptUntilTerminal(8);
    // The waits double and add up to 30 seconds of test clock, with no real waiting. After the
    // fourth the follow has given up, which the assertion below confirms before the note is read.
    for (const auto wait : {2s, 4s, 8s, 16s})
        clock.advance(wait);
    window->settle();
    ASSERT_EQ(screen->viewModel()->followStop(), JdAnalysisFollowStop::failures);
    EXPECT_EQ(textOf(u"jdAnalysisFollowNote"_qs),
              u"The progress could not be checked, so automatic updates stopped."_qs);
    EXPECT_EQ(textOf(u"jdAnalysisReportTitle"_qs), u"Analyzing the job description"_qs) << "the attempt stays shown";

    // The answer works again but is still running, so the follow has a reason to go on after the
    // refresh; a finished status would end it.
    setDetail(8, Status::running);
    // Counted just before the click, so the check is for exactly one new look, however many the
    // failed follow made.
    const int looks = repository.details.count();
    click(u"jdAnalysisFollowRefresh"_qs);
    EXPECT_EQ(repository.details.count(), looks + 1);
    EXPECT_TRUE(screen->viewModel()->isFollowing());
    EXPECT_EQ(shown(u"jdAnalysisFollowStopped"_qs), nullptr);
}

TEST_F(JdAnalysisReportViewTest, APollWithTheSameReportAnnouncesNothingAndANewStatusOnlyTheHeader)
{
    // The presenter is driven directly here, as signals can be counted exactly while a rendered
    // view would show only their outcome.
    serve({.attemptId = 7, .status = Status::running, .report = sampleJdReport()});
    makeScreen();
    runTask(screen->viewModel()->selectAttempt(7));
    JdAnalysisReportPresenter presenter;
    presenter.setScreen(screen.get());
    presenter.setShowUseAction(true);
    // The spies are attached after both setters, so signals from the first setup are not counted
    // and each size starts at 0.
    QSignalSpy headers(&presenter, &JdAnalysisReportPresenter::headerChanged);
    QSignalSpy resets(presenter.sections(), &QAbstractItemModel::modelReset);

    // The same answer is selected a second time, as a poll would bring it. Nothing differs, so
    // neither the header nor the sections may signal.
    runTask(screen->viewModel()->selectAttempt(7));
    EXPECT_EQ(headers.size(), 0);
    EXPECT_EQ(resets.size(), 0);

    // Only the status differs, and the report is equal to the one before. One header signal is due
    // for the badge and the use action, but a model reset would make an attached view rebuild its
    // blocks for nothing.
    serve({.attemptId = 7, .status = Status::succeeded, .report = sampleJdReport()});
    runTask(screen->viewModel()->selectAttempt(7));
    EXPECT_EQ(headers.size(), 1);
    EXPECT_EQ(resets.size(), 0);
    EXPECT_TRUE(presenter.hasUseAction());

    presenter.useForInterview();
    // Guards the front() below, which must not be called on an empty vector.
    ASSERT_EQ(started.size(), 1U);
    EXPECT_EQ(started.front(), (InterviewJdAttachment{.attemptId = 7, .title = u"Data engineer"_qs}));

    // The form again: no attempt, nothing to hand on.
    screen->viewModel()->startNewAnalysis();
    EXPECT_FALSE(presenter.hasAttempt());
    EXPECT_EQ(presenter.sections()->rowCount(), 0);
    // Calling it without an attempt must do nothing: the count stays at the one hand-over made
    // above.
    presenter.useForInterview();
    EXPECT_EQ(started.size(), 1U);
}

} // namespace
} // namespace vantoro::test
