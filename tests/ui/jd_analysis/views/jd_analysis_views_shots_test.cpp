/*
 * Renders the job-description views once for each combination of scene, size and language, and
 * checks that texts are not cut, that QML gives no warnings and that texts grow with the font
 * scale. showScene() does the work for both tests: it sets the language, fills the scripted
 * service, opens the scene's attempt, brings the view model into the wanted state and only then
 * loads the QML. Width decides the layout, and allShots() leaves out the combinations that the
 * narrow layout has no view for.
 */
#include "jd_analysis_views_fixture.h"
#include "ui/shot_checks.h"
#include "ui/shots.h"
#include "utils/detached.h"

namespace vantoro::test {
namespace {

using Status = JdAnalysisAttemptStatus;

constexpr const char* kShotJd = "负责 Android 客户端架构设计与性能优化\n"
                                "5 年以上 Kotlin 开发经验，熟悉 Jetpack Compose\n"
                                "有千万级日活产品经验者优先";

// Renders the wide layout and the report view in each state; with VANTORO_UI_SHOTS set, the
// pictures are kept there.
class JdAnalysisViewsShotsTest : public JdAnalysisViewsFixture, public testing::WithParamInterface<Shot> {
protected:
    // The steps depend on their order: language and answers come before makeScreen(), which starts
    // the screen, and the view model reaches its state before a window is loaded over it.
    void showScene(const Shot& shot)
    {
        m_language.emplace(shot.language);
        const QString& scene = shot.scene;
        listed = {{.attemptId = 12, .status = Status::running, .title = u"高级 Android 工程师 · Senior Android"_qs},
                  {.attemptId = 11, .status = Status::succeeded, .title = u"数据平台工程师 Data platform"_qs},
                  {.attemptId = 10, .status = Status::failed, .title = u"截图中的 JD"_qs},
                  {.attemptId = 9, .status = Status::abandoned, .title = u"产品经理 Product manager"_qs},
                  {.attemptId = 8, .status = Status::succeeded, .title = u"前端工程师 Frontend"_qs}};
        serve({.attemptId = 11,
               .status = Status::succeeded,
               .report = serviceJdReport("数据平台工程师 Data platform", kShotJd)});
        serve({.attemptId = 12, .status = Status::running});
        serve({.attemptId = 10,
               .status = Status::failed,
               .errorMessage = u"截图无法识别，请上传更清晰的截图后重试。"_qs});
        serve({.attemptId = 9, .status = Status::abandoned});
        // Succeeded but without a report, which is what the "unavailable" scene needs.
        serve({.attemptId = 8, .status = Status::succeeded});
        // Stays empty for "form" and "loading", so those screens start without an attempt.
        std::optional<qint64> opened;
        if (scene == u"report" || scene == u"report-end" || scene == u"picker")
            opened = 11;
        else if (scene == u"running" || scene == u"stopped")
            opened = 12;
        else if (scene == u"failed")
            opened = 10;
        else if (scene == u"abandoned")
            opened = 9;
        else if (scene == u"unavailable")
            opened = 8;
        makeScreen(scene == u"picker", opened);
        if (scene == u"loading") {
            // The answer for 11 is taken away and the selection is started without waiting for it,
            // so the picture is taken while it is still pending. The fixture's destructor fails
            // whatever is left waiting.
            details.erase(11);
            runDetached(screen.get(), screen->viewModel()->selectAttempt(11));
        }
        if (scene == u"form")
            screen->viewModel()->setDraftText(QString::fromUtf8(kShotJd));
        if (scene == u"stopped") {
            using namespace std::chrono_literals;
            // Attempt 12 opened normally as running; only the later looks fail, until the follow
            // stops after 2 + 4 + 8 + 16 seconds of test clock.
            failDetail(12);
            screen->viewModel()->pollAttemptUntilTerminal(12);
            for (const auto wait : {2s, 4s, 8s, 16s})
                clock.advance(wait);
        }
        if (shot.size.width() >= 980) {
            showFile(u"JdAnalysisExpandedView.qml"_qs, shot.size);
        } else {
            // showFile() is not used for the inline QML, so the old window is closed by hand,
            // which also checks its warnings. The report gets a margin of 16 on each side: a 400
            // wide page leaves it 368, and the extra 32 of content height covers top and bottom.
            closeWindow();
            window = std::make_unique<QmlWindow>(shot.size);
            window->load(
                u"Flickable { id: page; property var screen; contentHeight: report.implicitHeight + 32\n"
                "JdAnalysisReportView { id: report; x: 16; y: 16; width: page.width - 32; screen: page.screen } }"_qs,
                {{u"screen"_qs, QVariant::fromValue(screen.get())}});
            window->settle();
        }
        // The end of the report: the question directions with their signals, the limits, the next step.
        if (scene == u"report-end")
            scrollToEnd();
    }

    void scrollToEnd()
    {
        // The wide layout has a scroll area of this name; in the narrow one the root itself is the
        // Flickable.
        QQuickItem* scroll = shown(u"jdAnalysisWorkspaceScroll"_qs);
        if (!scroll)
            scroll = window->root();
        // The largest offset that still fills the view: content of 2000 in a height of 800 scrolls
        // to 1200.
        scroll->setProperty("contentY", scroll->property("contentHeight").toReal() - scroll->height());
        window->settle();
    }

    // Held as a member because the texts are still checked after showScene() returns.
    std::optional<ScopedLanguage> m_language;
};

TEST_P(JdAnalysisViewsShotsTest, RendersWholeWithoutQmlWarnings)
{
    const Shot shot = GetParam();
    showScene(shot);
    EXPECT_EQ(textsThatAreCut(*window), QStringList());
    keepPicture(expectCleanShot(*window, shot.size), u"jd-analysis-views-"_qs + shotFileName(shot));
}

TEST_P(JdAnalysisViewsShotsTest, EveryTextGrowsWithTheFontScale)
{
    showScene(GetParam());
    // The suffix keeps this picture from replacing the one of the same shot from the test above.
    keepPicture(expectTextsGrowWithFontScale(*window),
                u"jd-analysis-views-"_qs + shotFileName(GetParam()) + u"-large"_qs);
}

// The wide layout only where it is used; the report view alone at a phone's width.
std::vector<Shot> allShots()
{
    std::vector<Shot> shots;
    for (const Shot& shot :
         everyShotOf({u"form"_qs, u"loading"_qs, u"report"_qs, u"report-end"_qs, u"running"_qs, u"stopped"_qs,
                      u"failed"_qs, u"abandoned"_qs, u"unavailable"_qs, u"picker"_qs})) {
        // These scenes need the expanded view, so a 400 wide "form" is dropped while a 400 wide
        // "report" is kept.
        const bool wideOnly = shot.scene == u"form" || shot.scene == u"loading" || shot.scene == u"picker";
        if (shot.size.width() >= 980 || !wideOnly)
            shots.push_back(shot);
    }
    return shots;
}

INSTANTIATE_TEST_SUITE_P(Shots, JdAnalysisViewsShotsTest, testing::ValuesIn(allShots()), shotName);

} // namespace
} // namespace vantoro::test
