/*
 * Puts the compact presenter on top of a real screen model over a scripted repository and checks
 * what each page shows, when the history counts as loading or empty, and where the app bar ends.
 * present() builds a new screen, hands it to the presenter and starts it, so answers the first
 * load should find are set before that call. A request without a scripted answer stays open, which
 * is how the loading states are reached.
 */
#include "held_file_chooser.h"
#include "jd_analysis_view_model_fixture.h"
#include "ui/jd_analysis/jd_analysis_screen_model.h"
#include "ui/jd_analysis/views/jd_analysis_compact_presenter.h"

namespace vantoro::test {
namespace {

class JdAnalysisCompactPresenterTest : public JdAnalysisViewModelFixture {
protected:
    // Destroys the screen while the presenter is still there; in plain reverse member order the
    // presenter would go first.
    ~JdAnalysisCompactPresenterTest() override { screen.reset(); }

    JdAnalysisCompactPresenter& present(JdAnalysisCompactMode mode, std::optional<qint64> initialAttemptId = {})
    {
        // Detached first, because the assignment below destroys the previous screen.
        presenter.setScreen(nullptr);
        screen = std::make_unique<JdAnalysisScreenModel>(repository, clock, files, initialAttemptId, mode,
                                                         JdAnalysisScreenModel::Actions{});
        presenter.setScreen(screen.get());
        screen->start();
        return presenter;
    }

    HeldFileChooser files;
    std::unique_ptr<JdAnalysisScreenModel> screen;
    JdAnalysisCompactPresenter presenter;
};

TEST_F(JdAnalysisCompactPresenterTest, EachPageShowsWhatItsAttemptAllows)
{
    using Content = JdAnalysisCompactPresenter::Content;
    // Attempt 5 has a report, 6 ended without one, 7 still runs, 8 fails to load and 9 has no
    // answer, so it keeps loading. Using an attempt for an interview takes a report and the detail
    // page together.
    JdAnalysisAttemptDetail finished = ScriptedJdAnalysisRepository::detail(5, Status::succeeded);
    finished.report = JdAnalysisReport{.hero = {.title = u"Backend engineer"_qs}};
    details.insert_or_assign(5, Ok{finished});
    setDetail(6, Status::succeeded);
    setDetail(7, Status::running);
    failDetail(8);
    struct Case {
        const char* name;
        JdAnalysisCompactMode mode;
        std::optional<qint64> attemptId;
        Content content;
        bool offersUse;
    };
    const Case cases[] = {
        {"new analysis", JdAnalysisCompactMode::create, std::nullopt, Content::Form, false},
        {"a report", JdAnalysisCompactMode::detail, 5, Content::Report, true},
        {"a report on the dashboard", JdAnalysisCompactMode::dashboard, 5, Content::Report, false},
        {"done without a report", JdAnalysisCompactMode::detail, 6, Content::Report, false},
        {"running", JdAnalysisCompactMode::detail, 7, Content::Report, false},
        {"one that does not load", JdAnalysisCompactMode::detail, 8, Content::Unavailable, false},
        {"one that is still loading", JdAnalysisCompactMode::detail, 9, Content::Loading, false},
        {"no attempt at all", JdAnalysisCompactMode::detail, std::nullopt, Content::Unavailable, false},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const JdAnalysisCompactPresenter& shown = present(testCase.mode, testCase.attemptId);
        EXPECT_EQ(shown.content(), testCase.content);
        EXPECT_EQ(shown.offersUseForInterview(), testCase.offersUse);
    }
}

TEST_F(JdAnalysisCompactPresenterTest, TheHistoryWaitsForOptionsAndListAndTheAppBarStopsAtTheWideLayout)
{
    // Leaves the options request open until the test answers it, while the list arrives on its
    // own.
    config.reset();
    const JdAnalysisCompactPresenter& shown = present(JdAnalysisCompactMode::dashboard);
    EXPECT_EQ(shown.page(), JdAnalysisCompactPresenter::Dashboard);
    EXPECT_TRUE(shown.historyLoading()) << "the options are still loading";
    EXPECT_FALSE(shown.refreshing()) << "a pull shows its spinner only for the list";
    repository.configs.answer(Ok{kConfig});
    EXPECT_FALSE(shown.historyLoading());
    EXPECT_FALSE(shown.historyEmpty());

    listed = {};
    presenter.refresh();
    EXPECT_TRUE(shown.historyEmpty());

    // The edge lies at 980: 979 still has the bar, 980 does not.
    for (const auto& [width, bar] : {std::pair{390, true}, {700, true}, {979, true}, {980, false}, {1280, false}})
        EXPECT_EQ(shown.showsAppBar(width), bar) << width;
}

} // namespace
} // namespace vantoro::test
