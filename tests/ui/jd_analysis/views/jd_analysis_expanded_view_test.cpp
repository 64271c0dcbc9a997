/*
 * Drives the wide layout, with its rail of attempts beside either the form or the chosen report,
 * through a real window. The fixture lists two attempts but serves a detail only for 5, so opening
 * 4 stays in the loading state until a test answers it. Tests tap tiles and buttons by object
 * name, then compare what is shown, what the view model holds and what the screen passed on: a
 * picked report, a started interview or a step back.
 */
#include "jd_analysis_views_fixture.h"
#include "ui/keyboard_focus.h"

#include <QTest>

#include <string_view>

namespace vantoro::test {
namespace {

using Status = JdAnalysisAttemptStatus;

class JdAnalysisExpandedViewTest : public JdAnalysisViewsFixture {
protected:
    JdAnalysisExpandedViewTest()
    {
        listed = {{.attemptId = 5, .status = Status::succeeded, .title = u"Mobile lead"_qs},
                  {.attemptId = 4, .status = Status::failed, .title = u"Data platform"_qs}};
        serve({.attemptId = 5, .status = Status::succeeded, .report = sampleJdReport()});
    }

    // Opens attempt 5 unless told otherwise; nullopt starts on the form. The screen is made before
    // the QML file that shows it.
    void showExpanded(int width, bool picker = false, std::optional<qint64> initialAttemptId = 5)
    {
        makeScreen(picker, initialAttemptId);
        showFile(u"JdAnalysisExpandedView.qml"_qs, {width, 832});
    }

    // False also when the tile is missing or hidden, so a true result proves that it is on view.
    [[nodiscard]] bool highlighted(qint64 id) const
    {
        const QQuickItem* tile = shown(u"jdAnalysisRailTile-"_qs + QString::number(id));
        return tile && tile->property("highlighted").toBool();
    }
};

// 980 is the narrowest wide window; one pixel less is tested as compact.
constexpr int kWidths[] = {980, 1280};

TEST_F(JdAnalysisExpandedViewTest, ATileTapShowsTheLoadingCardHeadedByThatAttemptThenItsReport)
{
    for (const int width : kWidths) {
        // No detail may be stored for 4, or the tap would skip the loading card that is examined
        // here.
        details.erase(4);
        showExpanded(width);
        ASSERT_NE(shown(u"jdAnalysisReport"_qs), nullptr) << width;
        // This title comes from the report; the list calls the same attempt "Mobile lead".
        EXPECT_EQ(textOf(u"jdAnalysisReportTitle"_qs), u"Data engineer"_qs) << width;
        EXPECT_TRUE(highlighted(5)) << width;

        click(u"jdAnalysisRailTile-4"_qs);
        ASSERT_NE(shown(u"jdAnalysisReportLoading"_qs), nullptr) << width;
        EXPECT_EQ(shown(u"jdAnalysisReport"_qs), nullptr) << width;
        // Until the detail arrives, the heading and badge come from the attempt's row in the list.
        EXPECT_EQ(textOf(u"jdAnalysisReportTitle"_qs), u"Data platform"_qs) << width;
        EXPECT_EQ(textOf(u"jdAnalysisStatusBadge"_qs), u"Failed"_qs) << width;
        EXPECT_TRUE(highlighted(4) && !highlighted(5)) << width;

        ASSERT_TRUE(repository.details.answer(
            Ok{JdAnalysisAttemptDetail{.attemptId = 4, .status = Status::failed, .errorMessage = u"Blurry"_qs}}));
        window->settle();
        EXPECT_EQ(shown(u"jdAnalysisReportLoading"_qs), nullptr) << width;
        // Without a report, the status word takes the title's place and the error message goes
        // below it.
        EXPECT_EQ(textOf(u"jdAnalysisReportTitle"_qs), u"Failed"_qs) << width;
        EXPECT_EQ(textOf(u"jdAnalysisReportSubtitle"_qs), u"Blurry"_qs) << width;
        EXPECT_TRUE(highlighted(4)) << width;
    }
}

TEST_F(JdAnalysisExpandedViewTest, UseForInterviewGoesBackToThePickerOrIntoANewInterview)
{
    for (const int width : kWidths) {
        for (const bool picker : {true, false}) {
            // Each round starts from empty records, since the checks below compare them whole.
            picked.clear();
            started.clear();
            backs = 0;
            showExpanded(width, picker);
            EXPECT_EQ(shown(u"jdAnalysisBack"_qs) != nullptr, picker) << width;
            EXPECT_NE(shown(u"jdAnalysisRefresh"_qs), nullptr) << width;

            click(u"jdAnalysisUseForInterview"_qs);
            // Carries the report's title, "Data engineer", not the one in the list.
            const InterviewJdAttachment expected{.attemptId = 5, .title = u"Data engineer"_qs};
            // Both records are compared, so a report that was sent to the picker and to a new
            // interview at once would fail.
            EXPECT_EQ(picked, (picker ? std::vector{expected} : std::vector<InterviewJdAttachment>{})) << width;
            EXPECT_EQ(started, (picker ? std::vector<InterviewJdAttachment>{} : std::vector{expected})) << width;
            if (picker) {
                EXPECT_EQ(textOf(u"jdAnalysisBack"_qs), u"Back"_qs);
                click(u"jdAnalysisBack"_qs);
                EXPECT_EQ(backs, 1) << width;
            }
        }
    }
}

TEST_F(JdAnalysisExpandedViewTest, NewAnalysisBringsBackTheFormWithTheDraft)
{
    for (const int width : kWidths) {
        showExpanded(width, false, std::nullopt);
        ASSERT_NE(shown(u"jdAnalysisCreateWorkspace"_qs), nullptr) << width;
        EXPECT_EQ(shown(u"jdAnalysisNewAnalysis"_qs), nullptr) << "already on the form";
        QQuickItem* field = shown(u"jdAnalysisDraftField"_qs);
        ASSERT_NE(field, nullptr);
        field->forceActiveFocus();
        // A string view leaves out the closing zero of the literal, which a loop over the array
        // itself would send as a key. The keys go through the window, so the focus set above
        // decides where they land.
        for (const char key : std::string_view("Kotlin, 5 years"))
            QTest::keyClick(&window->window(), key);
        // An exact match, so each width has to start with an empty draft.
        EXPECT_EQ(screen->viewModel()->draftText(), u"Kotlin, 5 years"_qs) << width;

        // Leaves the form, which takes the field off the page; the text can then only come back
        // from the view model.
        click(u"jdAnalysisRailTile-5"_qs);
        ASSERT_NE(shown(u"jdAnalysisReport"_qs), nullptr) << width;
        EXPECT_EQ(shown(u"jdAnalysisCreateWorkspace"_qs), nullptr) << width;

        click(u"jdAnalysisNewAnalysis"_qs);
        ASSERT_NE(shown(u"jdAnalysisCreateWorkspace"_qs), nullptr) << width;
        EXPECT_EQ(textOf(u"jdAnalysisDraftField"_qs), u"Kotlin, 5 years"_qs) << width;
        EXPECT_FALSE(highlighted(5)) << width;
    }
}

TEST_F(JdAnalysisExpandedViewTest, TheFormSubmitsWithTheChosenTierOrWithoutAnyWhenTheOptionsFailed)
{
    // `sentTier` is what the request must carry. Without options there are no chips, and the
    // request goes out without a tier instead of being blocked.
    struct Case {
        const char* name;
        bool optionsLoad;
        QStringList chips;
        std::optional<QString> sentTier;
    };
    const std::vector<Case> cases{
        {"options loaded", true, {u"Standard"_qs, u"Deep"_qs}, u"deep"_qs},
        {"options failed", false, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        // Set before the screen is made, because that is when the options are loaded.
        config = c.optionsLoad ? Result<JdAnalysisConfig>(Ok{kConfig})
                               : Result<JdAnalysisConfig>(Error{ScriptedJdAnalysisRepository::offline()});
        showExpanded(1280, false, std::nullopt);
        QStringList chips;
        // The search also finds hidden chips, so only the visible ones are compared.
        for (QQuickItem* chip : window->findAll(u"jdAnalysisTierChip"_qs)) {
            if (chip->isVisible())
                chips.append(chip->property("text").toString());
        }
        EXPECT_EQ(chips, c.chips) << c.name;
        if (!chips.isEmpty()) {
            // The second chip, "Deep", is tapped rather than the first, so a preselected first
            // tier could not pass for the choice.
            window->click(window->findAll(u"jdAnalysisTierChip"_qs).at(1));
            window->settle();
            EXPECT_TRUE(window->findAll(u"jdAnalysisTierChip"_qs).at(1)->property("chosen").toBool()) << c.name;
        }
        screen->viewModel()->setDraftText(u"Go developer"_qs);
        // The repository lives through both cases, so creations are counted from here.
        const int creates = repository.creates.count();
        click(u"jdAnalysisStart"_qs);
        ASSERT_EQ(repository.creates.count(), creates + 1) << c.name;
        EXPECT_EQ(repository.creates.last().tierId, c.sentTier) << c.name;
        // The creation waits: the button says so and takes no second tap.
        EXPECT_EQ(textOf(u"jdAnalysisStart"_qs), u"Creating"_qs) << c.name;
        click(u"jdAnalysisStart"_qs);
        EXPECT_EQ(repository.creates.count(), creates + 1) << c.name;
        // Ends the waiting creation, so that the next case does not start with one still open.
        repository.failWaiting();
        window->settle();
    }
}

TEST_F(JdAnalysisExpandedViewTest, TabReachesEveryControlWithItsRingAndEscGoesBackFromThePicker)
{
    showExpanded(1280, true);
    // In the order Tab should visit them: the header from left to right, then the rail from top to
    // bottom.
    const QStringList names{u"jdAnalysisBack"_qs,        u"jdAnalysisNewAnalysis"_qs,
                            u"jdAnalysisRefresh"_qs,     u"jdAnalysisUseForInterview"_qs,
                            u"jdAnalysisRailRefresh"_qs, u"jdAnalysisRailTile-5"_qs,
                            u"jdAnalysisRailTile-4"_qs};
    QStringList visited;
    // One press at a time, so the ring can be checked at each stop.
    for (int press = 0; press < names.size(); ++press) {
        visited.append(tabThrough(*window, names, 1));
        QQuickItem* focused = window->window().activeFocusItem();
        ASSERT_NE(focused, nullptr);
        EXPECT_TRUE(showsFocus(*focused)) << visited.last().toStdString();
    }
    // The walk may begin anywhere on the ring, so the expected order is turned to start there. If
    // the first stop is the refresh button at index 2, names 2 to 6 are expected, then 0 and 1.
    const qsizetype start = names.indexOf(visited.first());
    // An unknown first stop gives -1, which cannot be used to turn the list.
    ASSERT_GE(start, 0) << visited.first().toStdString();
    EXPECT_EQ(visited, names.mid(start) + names.mid(0, start));

    QTest::keyClick(&window->window(), Qt::Key_Return);
    window->settle();
    // A walk that starts at the back button ends on tile 4, which Return then opens; with another
    // last stop, 5 is expected to stay.
    EXPECT_EQ(screen->viewModel()->shownAttemptId(), visited.last() == u"jdAnalysisRailTile-4"_qs ? 4 : 5)
        << "Return opens the focused tile";
    QTest::keyClick(&window->window(), Qt::Key_Escape);
    EXPECT_EQ(backs, 1);
}

TEST_F(JdAnalysisExpandedViewTest, TheRailShowsASpinnerWhileTheListLoadsThenItsEmptyLine)
{
    listed.clear();
    showExpanded(1280, false, std::nullopt);
    EXPECT_EQ(shown(u"jdAnalysisRailLoading"_qs), nullptr);
    EXPECT_EQ(textOf(u"jdAnalysisRailEmpty"_qs), u"No JD analyses yet"_qs);

    // An empty optional means no immediate reply, so the refresh below waits and the spinner can
    // be seen.
    repository.lists.respond = [](const int&) { return std::optional<Result<JdAnalysisAttemptList>>(); };
    click(u"jdAnalysisRailRefresh"_qs);
    EXPECT_NE(shown(u"jdAnalysisRailLoading"_qs), nullptr);
    EXPECT_EQ(shown(u"jdAnalysisRailEmpty"_qs), nullptr);

    // Ends the waiting refresh with one running attempt, so a tile takes the place of the spinner.
    ASSERT_TRUE(repository.lists.answer(
        Ok{JdAnalysisAttemptList{.attempts = {{.attemptId = 9, .status = Status::running, .title = u"Fresh"_qs}}}}));
    window->settle();
    EXPECT_EQ(shown(u"jdAnalysisRailLoading"_qs), nullptr);
    EXPECT_EQ(textOf(u"jdAnalysisTileStatus"_qs), u"Analyzing"_qs);
}

} // namespace
} // namespace vantoro::test
