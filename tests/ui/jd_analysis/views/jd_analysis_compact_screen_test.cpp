/*
 * Drives the job-description pages in their narrow layout through a real window: the dashboard,
 * the form and the detail page. A test sets what the service will answer, shows a page in one of
 * the modes, then finds items by object name and clicks, drags or types. What the screen wants
 * from the app around it is collected in `asked`, and requests without a set answer wait in the
 * scripted repository, so loading and busy states can be examined before they end.
 */
#include "jd_analysis_screen_fixture.h"
#include "support/pending.h"
#include "ui/keyboard_focus.h"

#include <QTest>

namespace vantoro::test {
namespace {

using Mode = JdAnalysisCompactMode;

// 979 is the widest compact width; the wide layout is tested from 980 up.
constexpr int kCompactWidths[] = {390, 700, 979};

class JdAnalysisCompactScreenTest : public JdAnalysisScreenFixture { };

TEST_F(JdAnalysisCompactScreenTest, TheDashboardListsAnalysesUnderItsAppBarAtEveryCompactWidth)
{
    // Set before the page is shown, because showing it loads the list.
    listed = {{.attemptId = 5, .status = Status::succeeded, .title = u"Backend engineer"_qs},
              {.attemptId = 4, .status = Status::failed, .title = u"Data analyst"_qs}};
    for (const int width : kCompactWidths) {
        SCOPED_TRACE(width);
        show(Mode::dashboard, {width, 844});
        EXPECT_NE(shown(u"jdAnalysisAppBar"_qs), nullptr);
        EXPECT_EQ(shown(u"globalAppBarBack"_qs), nullptr) << "the dashboard is where going back ends";
        EXPECT_EQ(shown(u"jdAnalysisUseForInterview"_qs), nullptr);
        EXPECT_NE(shown(u"jdAnalysisIntro"_qs), nullptr);
        EXPECT_EQ(shown(u"jdAnalysisHistoryEmpty"_qs), nullptr);
        ASSERT_NE(shown(u"jdAnalysisAttempt-4"_qs), nullptr);
        EXPECT_EQ(shown(u"jdAnalysisAttempt-5"_qs)->property("subtitle").toString(), u"Completed"_qs);
    }
    click(u"jdAnalysisAttempt-4"_qs);
    click(u"jdAnalysisNew"_qs);
    // The screen does not navigate by itself: a row tap and the new button only ask for it, in the
    // order they were pressed.
    EXPECT_EQ(asked, (QStringList{u"open 4"_qs, u"create"_qs}));

    // The same mode in a wide window, to show that the width and not the mode picks the layout.
    show(Mode::dashboard, {1280, 832});
    EXPECT_EQ(shown(u"jdAnalysisAppBar"_qs), nullptr) << "the wide layout has its own header";
    EXPECT_EQ(shown(u"jdAnalysisCompactView"_qs), nullptr);
}

TEST_F(JdAnalysisCompactScreenTest, AnEmptyHistorySaysSoAndAPullLoadsItAgain)
{
    listed = {};
    show(Mode::dashboard, {390, 844});
    EXPECT_NE(shown(u"jdAnalysisHistoryEmpty"_qs), nullptr);
    EXPECT_EQ(shown(u"jdAnalysisHistoryRows"_qs), nullptr);
    // Showing the page has already loaded the list, so later loads are counted from here.
    const int loads = repository.lists.count();

    listed = {{.attemptId = 8, .status = Status::running, .title = u"Designer"_qs}};
    // A downward drag of 160 plays the pull that refreshes the list.
    window->drag(shown(u"jdAnalysisDashboard"_qs), {0, 160});
    window->settle();
    // Exactly one more, so a single pull must not load the list twice.
    EXPECT_EQ(repository.lists.count(), loads + 1);
    EXPECT_EQ(shown(u"jdAnalysisHistoryEmpty"_qs), nullptr);
    EXPECT_EQ(shown(u"jdAnalysisAttempt-8"_qs)->property("subtitle").toString(), u"Analyzing"_qs);

    click(u"jdAnalysisHistoryRefresh"_qs);
    EXPECT_EQ(repository.lists.count(), loads + 2);
}

TEST_F(JdAnalysisCompactScreenTest, TheDraftSurvivesALayoutRebuildAndTheTierPickerSetsTheTier)
{
    show(Mode::create, {390, 844});
    QQuickItem* draft = shown(u"jdAnalysisDraft"_qs);
    ASSERT_NE(draft, nullptr);
    // Written to the field and read from the view model, which shows that the field passes its
    // text on.
    draft->setProperty("text", u"Senior backend engineer, Go and Kafka"_qs);
    EXPECT_EQ(viewModel().draftText(), u"Senior backend engineer, Go and Kafka"_qs);

    // 1280 switches to the wide layout and the next two widths return to the compact one, so the
    // field has to take its text from the view model again. It is looked up by name afterwards
    // because `draft` may no longer point to a live item.
    for (const int width : {1280, 700, 390}) {
        window->resize({width, 844});
        window->settle();
    }
    EXPECT_EQ(textOf(u"jdAnalysisDraft"_qs), u"Senior backend engineer, Go and Kafka"_qs);

    QQuickItem* box = shown(u"jdAnalysisTierBox"_qs);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->property("displayText").toString(), u"Standard"_qs);
    // Sends the box's signal directly instead of opening its popup. Index 1 is the second tier,
    // "deep".
    QMetaObject::invokeMethod(box, "activated", Q_ARG(int, 1));
    window->settle();
    EXPECT_EQ(viewModel().selectedTierId(), u"deep"_qs);
    EXPECT_EQ(box->property("displayText").toString(), u"Deep"_qs);

    // A default config has no tiers. It takes effect with the next show, which loads the options
    // again.
    config = Result<JdAnalysisConfig>(Ok{JdAnalysisConfig{}});
    show(Mode::create, {390, 844});
    EXPECT_EQ(shown(u"jdAnalysisTierPicker"_qs), nullptr) << "no tiers, no drop-down";
    EXPECT_NE(shown(u"jdAnalysisStart"_qs), nullptr);
}

TEST_F(JdAnalysisCompactScreenTest, ChipsShowUploadsAndFailuresAndTheUploadWaitsForThem)
{
    // Room for four images of up to 100 bytes, so the three 10-byte attachments below are not
    // turned away by the limits.
    config
        = Result<JdAnalysisConfig>(Ok{JdAnalysisConfig{.tiers = kConfig.tiers, .maxImages = 4, .maxImageBytes = 100}});
    show(Mode::create, {390, 844});
    // Both uploads are held as pending tasks, so the chips can be checked before either has an
    // answer.
    Pending first(finished(viewModel().attachImage(QByteArray(10, 'x'), u"image/png"_qs, u"posting.png"_qs)));
    Pending second(finished(viewModel().attachImage(QByteArray(10, 'x'), u"image/jpeg"_qs, u"details.jpg"_qs)));
    window->settle();
    // The trailing dots mark an upload in progress; they are gone from the label once it has
    // ended.
    EXPECT_EQ(textOf(u"jdAnalysisImageChipLabel"_qs), u"posting.png..."_qs);
    EXPECT_FALSE(shown(u"jdAnalysisUpload"_qs)->isEnabled());
    EXPECT_NE(shown(u"jdAnalysisUploadProgress"_qs), nullptr);

    // Answered by position: the first attached image succeeds and the second fails.
    repository.uploads.answerAt(0, Ok{u"key"_qs});
    repository.uploads.answerAt(1, Error{ScriptedJdAnalysisRepository::offline()});
    window->settle();
    QStringList labels;
    for (QQuickItem* label : window->findAll(u"jdAnalysisImageChipLabel"_qs))
        labels << label->property("text").toString();
    EXPECT_EQ(labels, (QStringList{u"posting.png"_qs, u"details.jpg"_qs})) << "a failed one shows like the others";
    EXPECT_TRUE(shown(u"jdAnalysisUpload"_qs)->isEnabled());
    EXPECT_EQ(shown(u"jdAnalysisUploadProgress"_qs), nullptr);
    EXPECT_FALSE(textOf(u"jdAnalysisError"_qs).isEmpty()) << "the failed upload says why";

    // A third upload disables the button again, so the removal below has something to free.
    Pending third(finished(viewModel().attachImage(QByteArray(10, 'x'), u"image/png"_qs, u"more.png"_qs)));
    window->settle();
    EXPECT_FALSE(shown(u"jdAnalysisUpload"_qs)->isEnabled());
    // Index 2 is the third chip, the one still uploading.
    window->click(window->findAll(u"jdAnalysisImageChipRemove"_qs).at(2));
    window->settle();
    EXPECT_TRUE(repository.uploads.last().cancellation->isCancelled()) << "its upload stops";
    // The uploaded image and the failed one stay; only the removed one goes.
    EXPECT_EQ(viewModel().images().size(), 2);
    EXPECT_TRUE(shown(u"jdAnalysisUpload"_qs)->isEnabled()) << "removing the upload lets another start";
}

TEST_F(JdAnalysisCompactScreenTest, StartingSaysWhatIsMissingAndIsBusyWhileCreating)
{
    show(Mode::create, {390, 844});
    EXPECT_EQ(shown(u"jdAnalysisError"_qs), nullptr);
    click(u"jdAnalysisStart"_qs);
    EXPECT_EQ(textOf(u"jdAnalysisError"_qs), u"Please enter a JD or upload an image."_qs);
    // The missing text is noticed before a request is made.
    EXPECT_EQ(repository.creates.count(), 0);

    viewModel().setDraftText(u"Backend engineer"_qs);
    click(u"jdAnalysisStart"_qs);
    // The request is left unanswered, which keeps the button busy for the checks that follow.
    ASSERT_EQ(repository.creates.count(), 1);
    EXPECT_EQ(shown(u"jdAnalysisError"_qs), nullptr);
    QQuickItem* start = shown(u"jdAnalysisStart"_qs);
    EXPECT_TRUE(start->property("loading").toBool());
    EXPECT_EQ(start->property("text").toString(), u"Creating"_qs);
    click(u"jdAnalysisStart"_qs);
    EXPECT_EQ(repository.creates.count(), 1) << "a busy button takes no second press";
}

TEST_F(JdAnalysisCompactScreenTest, TheDetailPageWaitsForItsAnalysisAndSaysWhenItCannotShowIt)
{
    for (const int width : kCompactWidths) {
        SCOPED_TRACE(width);
        // No detail is set for 31, so its request waits and the loading state stays until the
        // answer below.
        show(Mode::detail, {width, 844}, 31);
        EXPECT_NE(shown(u"jdAnalysisDetailLoading"_qs), nullptr);
        EXPECT_EQ(shown(u"jdAnalysisDetailUnavailable"_qs), nullptr);
        EXPECT_NE(shown(u"globalAppBarBack"_qs), nullptr);
        repository.details.answer(Error{ScriptedJdAnalysisRepository::offline()});
        window->settle();
        EXPECT_EQ(shown(u"jdAnalysisDetailLoading"_qs), nullptr);
        EXPECT_NE(shown(u"jdAnalysisDetailUnavailable"_qs), nullptr);
    }
}

TEST_F(JdAnalysisCompactScreenTest, TheAppBarOffersOnlyAFinishedReportAndOnlyOffTheDashboard)
{
    serveReport(5, u"Backend engineer"_qs);
    setDetail(6, Status::succeeded);
    setDetail(7, Status::running);
    // `asks` is the request the button should make; null means that the button must not be shown.
    struct Case {
        const char* name;
        Mode mode;
        qint64 attemptId;
        bool picking;
        const char* asks;
    };
    // The same report on the detail page starts an interview or is picked for the settings,
    // depending on `picking`. Attempt 6 has succeeded but has no report, so the status alone is
    // not enough for the button.
    const Case cases[] = {
        {"a report on the detail page", Mode::detail, 5, false, "interview 5 Backend engineer"},
        {"a report for the interview settings", Mode::detail, 5, true, "pick 5 Backend engineer"},
        {"on the dashboard", Mode::dashboard, 5, false, nullptr},
        {"finished without a report", Mode::detail, 6, false, nullptr},
        {"still running", Mode::detail, 7, false, nullptr},
    };
    for (const Case& testCase : cases) {
        for (const int width : kCompactWidths) {
            SCOPED_TRACE(testCase.name + u" at "_qs.toStdString() + std::to_string(width));
            // Requests pile up across rounds, so the list is cleared before each one.
            asked.clear();
            show(testCase.mode, {width, 844}, testCase.attemptId, testCase.picking);
            // An attempt is selected even on the dashboard, so a missing button there is due to
            // the page and not to a missing attempt.
            ASSERT_TRUE(screen->viewModel()->selectedAttempt());
            EXPECT_EQ(shown(u"jdAnalysisUseForInterview"_qs) != nullptr, testCase.asks != nullptr);
            if (testCase.asks) {
                click(u"jdAnalysisUseForInterview"_qs);
                EXPECT_EQ(asked, QStringList{QString::fromUtf8(testCase.asks)});
            }
        }
    }
}

TEST_F(JdAnalysisCompactScreenTest, EscGoesBackWhereTheArrowShows)
{
    // The detail of 31 is still loading, so going back does not depend on the analysis having
    // arrived.
    show(Mode::detail, {390, 844}, 31);
    QTest::keyClick(&window->window(), Qt::Key_Escape);
    EXPECT_EQ(asked, QStringList{u"back"_qs});

    // Cleared so that the earlier "back" cannot be taken for a new one.
    asked.clear();
    show(Mode::dashboard, {390, 844});
    QTest::keyClick(&window->window(), Qt::Key_Escape);
    EXPECT_EQ(asked, QStringList{}) << "no arrow, no way back";
}

TEST_F(JdAnalysisCompactScreenTest, TabReachesEveryControlWithItsRing)
{
    config
        = Result<JdAnalysisConfig>(Ok{JdAnalysisConfig{.tiers = kConfig.tiers, .maxImages = 4, .maxImageBytes = 100}});
    show(Mode::create, {390, 844});
    // The remove button exists only with an attached image, and the upload is answered because the
    // upload button is disabled while one runs.
    Pending attached(finished(viewModel().attachImage(QByteArray(10, 'x'), u"image/png"_qs, u"posting.png"_qs)));
    repository.uploads.answer(Ok{u"key"_qs});
    window->settle();
    const QStringList names{u"globalAppBarBack"_qs, u"jdAnalysisDraft"_qs,           u"jdAnalysisTierBox"_qs,
                            u"jdAnalysisUpload"_qs, u"jdAnalysisImageChipRemove"_qs, u"jdAnalysisStart"_qs};
    // One press more than there are controls, which leaves room for one other stop on the way
    // round.
    const QStringList reached = tabThrough(*window, names, static_cast<int>(names.size()) + 1);
    for (const QString& name : names)
        EXPECT_TRUE(reached.contains(name)) << name.toStdString() << " in " << reached.join(u", "_qs).toStdString();

    listed = {{.attemptId = 5, .status = Status::succeeded, .title = u"Backend engineer"_qs}};
    show(Mode::dashboard, {390, 844});
    const QStringList dashboard{u"jdAnalysisNew"_qs, u"jdAnalysisHistoryRefresh"_qs, u"jdAnalysisAttempt-5"_qs};
    const QStringList onDashboard = tabThrough(*window, dashboard, 4);
    for (const QString& name : dashboard)
        EXPECT_TRUE(onDashboard.contains(name)) << name.toStdString();
    // Goes round again, checking at each stop that whatever holds the focus also shows its ring.
    for (int press = 0; press < 4; ++press) {
        QTest::keyClick(&window->window(), Qt::Key_Tab);
        QQuickItem* focused = window->window().activeFocusItem();
        ASSERT_NE(focused, nullptr);
        EXPECT_TRUE(showsFocus(*focused)) << focused->objectName().toStdString();
    }
}

} // namespace
} // namespace vantoro::test
