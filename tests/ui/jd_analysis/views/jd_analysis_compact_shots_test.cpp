/*
 * Renders each job-description page in the sizes and languages of the shot list and fails on cut
 * text or an unclean picture. A shot names its scene; showScene prepares the service's answers for
 * it and shows the page, and the test then checks and stores the picture. Scenes that show work in
 * progress leave a request unanswered on purpose.
 */
#include "jd_analysis_screen_fixture.h"
#include "support/pending.h"
#include "ui/jd_analysis/jd_analysis_report_samples.h"
#include "ui/shot_checks.h"
#include "ui/shots.h"

namespace vantoro::test {
namespace {

// Renders the job-description pages; with VANTORO_UI_SHOTS set, the pictures are kept there,
// the phone's under phone/.
class JdAnalysisCompactShotsTest : public JdAnalysisScreenFixture, public testing::WithParamInterface<Shot> {
protected:
    // Answers the page loads on show have to be set before it, while the form's draft and images
    // are added afterwards through the view model.
    void showScene(const Shot& shot)
    {
        // Long and mixed-language titles with three different statuses put the rows under some
        // strain.
        listed = {{.attemptId = 5, .status = Status::succeeded, .title = u"高级后端工程师（支付平台）"_qs},
                  {.attemptId = 4, .status = Status::running, .title = u"Data analyst, growth team"_qs},
                  {.attemptId = 3, .status = Status::failed, .title = u"Product designer"_qs}};
        config = Result<JdAnalysisConfig>(
            Ok{JdAnalysisConfig{.tiers = kConfig.tiers, .maxImages = 4, .maxImageBytes = 100}});
        if (shot.scene == u"dashboard") {
            show(JdAnalysisCompactMode::dashboard, shot.size);
        } else if (shot.scene == u"create") {
            show(JdAnalysisCompactMode::create, shot.size);
            viewModel().setDraftText(u"Senior backend engineer\nGo, Kafka, payments; five years or more."_qs);
            failed.emplace(finished(viewModel().attachImage(QByteArray(10, 'x'), u"image/png"_qs,
                                                            u"posting-with-a-rather-long-file-name.png"_qs)));
            // Answered before the second upload starts, so only the first is waiting and it is the
            // one that fails.
            repository.uploads.answer(Error{ScriptedJdAnalysisRepository::offline()});
            // Left unanswered, so the picture shows one failed chip beside one still uploading.
            uploading.emplace(
                finished(viewModel().attachImage(QByteArray(10, 'x'), u"image/jpeg"_qs, u"details.jpg"_qs)));
        } else if (shot.scene == u"detail-report") {
            // The helper fills in only the id and status, so the sample report is added before the
            // detail is stored for the page to load.
            JdAnalysisAttemptDetail detail = ScriptedJdAnalysisRepository::detail(5, Status::succeeded);
            detail.report = sampleJdReport();
            details.insert_or_assign(5, Result<JdAnalysisAttemptDetail>(Ok{detail}));
            show(JdAnalysisCompactMode::detail, shot.size, 5);
        } else if (shot.scene == u"detail-loading") {
            // Nothing is set for 31, so the page stays in its loading state.
            show(JdAnalysisCompactMode::detail, shot.size, 31);
        } else {
            // Reached by "detail-unavailable", the last scene of the suite, and by any name not
            // matched above, so a new scene needs its own branch. The failure is set before the
            // page asks for the attempt.
            failDetail(31);
            show(JdAnalysisCompactMode::detail, shot.size, 31);
        }
        window->settle();
    }

    [[nodiscard]] static QString pictureName(const Shot& shot)
    {
        const QString name = u"jd-analysis-"_qs + shotFileName(shot);
        // For example, a width of 390 goes under phone/, while 700 does not.
        return shot.size.width() < 700 ? u"phone/"_qs + name : name;
    }

    // Members rather than locals, so the two uploads outlive showScene and last until the picture
    // is taken. They are empty in scenes other than the form.
    std::optional<Pending<bool>> failed;
    std::optional<Pending<bool>> uploading;
};

TEST_P(JdAnalysisCompactShotsTest, RendersWholeWithoutQmlWarnings)
{
    const Shot shot = GetParam();
    // Set before the scene is built and kept until the picture is taken, so the texts are in the
    // shot's language.
    const ScopedLanguage language(shot.language);
    showScene(shot);
    // A long file name may shorten on its chip.
    EXPECT_EQ(textsThatAreCut(*window, {u"jdAnalysisImageChipLabel"_qs}), QStringList());
    keepPicture(expectCleanShot(*window, shot.size), pictureName(shot));
}

// The scene names have to match the branches in showScene.
INSTANTIATE_TEST_SUITE_P(Shots, JdAnalysisCompactShotsTest,
                         testing::ValuesIn(everyShotOf({u"dashboard"_qs, u"create"_qs, u"detail-report"_qs,
                                                        u"detail-loading"_qs, u"detail-unavailable"_qs})),
                         shotName);

} // namespace
} // namespace vantoro::test
