// The job-description picker: the rows it shows of the repository's whole list for the current
// attachment, and the dialog that loads, retries and closes with the choice.

#include "data/repositories/jd_analysis/jd_analysis_repository.h"
#include "data/services/api/api_test_fixture.h"
#include "data/services/api/jd_analysis_api_service.h"
#include "l10n/app_localizations.h"
#include "support/eventually.h"
#include "support/fake_jd_analysis_routes.h"
#include "support/run_task.h"
#include "ui/interview/interview_jd_selector.h"
#include "ui/qml_window.h"
#include "ui/shots.h"
#include "utils/qml_dialog_presenter.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using Json = nlohmann::ordered_json;
using test::ServiceReply;

// Members are built in this order and destroyed in reverse: the service is handed the fixture's
// client and the repository is handed the service, so moving one up would pass on an object that
// is not built yet.
struct JdSelectorFixture {
    test::ApiFixture api;
    JdAnalysisApiImpl service{api.client};
    JdAnalysisRepositoryImpl repository{service};

    // Runs the coroutine to its end, so a plain test can read the list through the same paging the
    // dialog uses instead of building one by hand.
    [[nodiscard]] Result<JdAnalysisAttemptList> loadAll() { return test::runTask(repository.listAllAttempts()); }
};

// Page `page` of `total`, with one finished analysis numbered after it.
Json pageOf(int page, int total)
{
    // The page number doubles as the attempt id, so pageOf(2, 2) carries attempt 2 titled "JD 2".
    // With one succeeded attempt per page, the number of rows shown tells how many pages were
    // loaded.
    return Json{{"attempts",
                 Json::array({{{"attempt_id", page},
                               {"status", "succeeded"},
                               {"title", "JD " + std::to_string(page)},
                               {"created_at", 0},
                               {"updated_at", 0},
                               {"error_code", nullptr}}})},
                {"total_pages", total}};
}

TEST(InterviewJdSelectorTest, RowsHoldTheFinishedAnalysesAndACurrentOneMissingFromThem)
{
    JdSelectorFixture fixture;
    test::FakeJdAnalysisRoutes::installOn(fixture.api.service);
    const Result<JdAnalysisAttemptList> all = fixture.loadAll();
    ASSERT_TRUE(all.ok());
    // The list spans two pages, so the expectations below also depend on both having been joined.
    ASSERT_EQ(fixture.api.service.requests().pagesAsked(), (QList<int>{1, 2}));

    // A row as one comparable line: a star for the selected one, "!" for one missing from the list.
    const auto rowsFor = [&](const std::optional<InterviewJdAttachment>& current) {
        // With 203 attached the line reads "207 205 203* 201", which lets one string comparison
        // check order, selection and the missing mark together.
        QStringList lines;
        for (const InterviewJdSelectorRow& row : interviewJdSelectorRows(all.value().attempts, current)) {
            lines << QString::number(row.attachment.attemptId) + (row.selected ? u"*"_qs : QString())
                    + (row.missingFromList ? u"!"_qs : QString());
        }
        return lines.join(u' ');
    };
    struct Case {
        const char* name;
        std::optional<InterviewJdAttachment> current;
        QString rows;
    };
    // An unfinished analysis (208) and a deleted one (99) look the same to the picker: neither is
    // among the finished rows, so the current attachment is put in front of them, selected and
    // marked missing.
    const Case cases[] = {
        {"no attachment", std::nullopt, u"207 205 203 201"_qs},
        {"a listed attachment", InterviewJdAttachment{.attemptId = 203, .title = u"iOS"_qs}, u"207 205 203* 201"_qs},
        {"a running analysis is not listed", InterviewJdAttachment{.attemptId = 208, .title = u"数据平台"_qs},
         u"208*! 207 205 203 201"_qs},
        {"a deleted analysis", InterviewJdAttachment{.attemptId = 99, .title = u"Gone"_qs}, u"99*! 207 205 203 201"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rowsFor(c.current), c.rows);
    }
    // The missing one is returned as it was; a listed one takes the list's title.
    const InterviewJdAttachment gone{.attemptId = 99, .title = u"Gone"_qs};
    EXPECT_EQ(interviewJdSelectorRows(all.value().attempts, gone).first().attachment, gone);
    EXPECT_EQ(interviewJdSelectorRows(all.value().attempts, std::nullopt).first().attachment.title,
              u"高级前端工程师 · 星河互娱"_qs);
    // Nothing finished and no attachment: no rows, so the empty message shows.
    EXPECT_TRUE(interviewJdSelectorRows({}, std::nullopt).isEmpty());
    // A current attachment gives a row of its own even with an empty list.
    EXPECT_EQ(interviewJdSelectorRows({}, gone).size(), 1);
}

// The dialog over an offscreen window, driven by its items' names.
class InterviewJdSelectorDialogTest : public testing::Test {
protected:
    // The window comes first because its engine is needed by both the texts and the presenter.
    // This returns once the dialog's title is visible, which may be before the rows have loaded,
    // so each test then waits for the item it needs. A failed ASSERT leaves only this function,
    // not the calling test.
    void open(std::optional<InterviewJdAttachment> current, QSize size = {1280, 832},
              const QString& language = u"en"_qs)
    {
        m_window.emplace(size);
        EXPECT_TRUE(m_texts.apply(AppLocale::parse(language), m_window->engine()));
        m_host = m_window->load(u"Rectangle { color: Theme.pageBackground }"_qs);
        ASSERT_NE(m_host, nullptr);
        m_presenter.emplace(m_window->engine(), *m_host);
        // The loader is passed as a function rather than a started task, so that Retry can call it
        // for a fresh load. The returned task is kept unfinished until result() collects it.
        m_shown.emplace(showInterviewJdSelectorDialog(
            *m_presenter, [this] { return fixture.repository.listAllAttempts(); }, std::move(current)));
        ASSERT_TRUE(test::eventually([&] { return shown(u"adaptiveAppDialogTitle"_qs); }, std::chrono::seconds(5)));
    }
    // An item that does not exist yet and one that exists but is hidden both give false, so this
    // can be polled while the dialog is still being built. Only the first match is looked at.
    [[nodiscard]] bool shown(const QString& name) const
    {
        const QList<QQuickItem*> found = m_window->findAll(name);
        return !found.isEmpty() && found.first()->isVisible();
    }
    void click(const QString& name)
    {
        const QList<QQuickItem*> found = m_window->findAll(name);
        ASSERT_FALSE(found.isEmpty()) << name.toStdString();
        m_window->click(found.first());
    }
    // Call it once for each open(), after a click that closes the dialog: the exchange empties
    // m_shown, and a second call would dereference an empty optional.
    [[nodiscard]] std::optional<InterviewJdSelectorResult> result()
    {
        return test::runTask(std::move(*std::exchange(m_shown, std::nullopt)));
    }

    JdSelectorFixture fixture;
    AppLocalizations m_texts;
    std::optional<test::QmlWindow> m_window;
    QQuickItem* m_host = nullptr;
    std::optional<QmlDialogPresenter> m_presenter;
    // Declared last so that it is destroyed first, while the presenter, the window and the
    // repository its loader reads still exist.
    std::optional<QCoro::Task<std::optional<InterviewJdSelectorResult>>> m_shown;
};

TEST_F(InterviewJdSelectorDialogTest, ChoosingARowCreatingOrLeavingCloseWithTheirResult)
{
    test::FakeJdAnalysisRoutes::installOn(fixture.api.service);
    const InterviewJdAttachment gone{.attemptId = 99, .title = u"Gone"_qs};
    struct Case {
        const char* name;
        QString click;
        std::optional<InterviewJdSelectorResult> result;
    };
    // The three kinds of ending are told apart by the result: a chosen attachment, a request to
    // create one, and nullopt for leaving without a choice.
    const Case cases[] = {
        {"the missing current one, unchanged", u"interviewJdRow_0"_qs, InterviewJdSelected{gone}},
        {"a finished one", u"interviewJdRow_1"_qs,
         InterviewJdSelected{{.attemptId = 207, .title = u"高级前端工程师 · 星河互娱"_qs}}},
        {"create", u"interviewJdSelectorCreate"_qs, InterviewJdCreateRequested{}},
        {"back", u"interviewJdSelectorBack"_qs, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(gone);
        // The missing attachment 99 takes row 0 and the finished 207, 205, 203 and 201 take rows 1
        // to 4. Waiting for the last one first keeps the next check from passing merely because
        // the rows have not arrived.
        ASSERT_TRUE(test::eventually([&] { return shown(u"interviewJdRow_4"_qs); }));
        EXPECT_FALSE(shown(u"interviewJdRow_5"_qs)); // the running, failed, queued and abandoned are left out
        click(c.click);
        EXPECT_EQ(result(), c.result);
        // Read after the dialog has closed, so warnings raised while closing count too. Each case
        // opens its own window.
        EXPECT_EQ(m_window->warnings(), QStringList());
    }
}

TEST_F(InterviewJdSelectorDialogTest, AFailedPageShowsRetryWhichLoadsEverythingAgain)
{
    // Captured by reference in the responder, so it has to outlive the requests made in this test.
    int failures = 1;
    fixture.api.service.respond("GET", test::FakeJdAnalysisRoutes::kAttemptsPath,
                                [&failures](const test::RecordedRequest& request) {
                                    const bool second = request.target.find("page=2") != std::string::npos;
                                    // The && keeps page 1 from using up the failure. The first
                                    // request for page 2 sees 1 and fails; after the retry it sees
                                    // 0 and gets its page.
                                    if (second && failures-- > 0)
                                        return ServiceReply{.status = 500, .body = "{}"};
                                    return ServiceReply::envelope(pageOf(second ? 2 : 1, 2));
                                });
    open(std::nullopt);
    ASSERT_TRUE(test::eventually([&] { return shown(u"interviewJdSelectorRetry"_qs); }));
    // Page 1 did load, but its row is not shown: a partly loaded list counts as a failure as a
    // whole.
    EXPECT_FALSE(shown(u"interviewJdRow_0"_qs));
    click(u"interviewJdSelectorRetry"_qs);
    // Row 1 is the second row, and each page carries one attempt, so both pages have arrived.
    ASSERT_TRUE(test::eventually([&] { return shown(u"interviewJdRow_1"_qs); }));
    // The retry starts again at page 1 instead of resuming at the page that failed.
    EXPECT_EQ(fixture.api.service.requests().pagesAsked(), (QList<int>{1, 2, 1, 2}));
    click(u"interviewJdSelectorBack"_qs);
    EXPECT_EQ(result(), std::nullopt);
}

// In a window too short for the whole list, the list gives way and scrolls inside the dialog
// instead of running under its buttons.
TEST_F(InterviewJdSelectorDialogTest, AShortWindowShrinksTheListToScrollAboveTheButtons)
{
    test::FakeJdAnalysisRoutes::installOn(fixture.api.service);
    open(std::nullopt, {1280, 420});
    // Visibility here is the item's own flag, not whether it lies inside the scrolled area, so the
    // last of the four rows counts as shown even when it is below the fold.
    ASSERT_TRUE(test::eventually([&] { return shown(u"interviewJdRow_3"_qs); }));
    m_window->settle();
    const QQuickItem* list = m_window->findAll(u"interviewJdSelectorList"_qs).first();
    const QQuickItem* actions = m_window->findAll(u"adaptiveAppDialogActions"_qs).first();
    // The list and the buttons have different parents, so both edges are mapped to scene
    // coordinates before they are compared.
    const qreal listBottom = list->mapToScene({0, list->height()}).y();
    EXPECT_LE(listBottom, actions->mapToScene({0, 0}).y());
    // More content than height is what makes the list scroll.
    EXPECT_GT(list->property("contentHeight").toReal(), list->height());
    // A list squeezed to nothing would pass both checks above, so that is ruled out separately.
    EXPECT_GT(list->height(), 0);
    test::keepPicture(m_window->grab(), u"jd-selector-short-window"_qs);
    click(u"interviewJdSelectorBack"_qs);
    EXPECT_EQ(result(), std::nullopt);
    EXPECT_EQ(m_window->warnings(), QStringList());
}

// The base already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class InterviewJdSelectorShotsTest : public InterviewJdSelectorDialogTest,
                                     public testing::WithParamInterface<test::Shot> { };

TEST_P(InterviewJdSelectorShotsTest, RendersEachStateWithoutWarnings)
{
    const test::Shot shot = GetParam();
    // The scene name picks the server's answers here and the item to wait for further down. A new
    // scene needs a branch in both places, since an unknown name falls through to waiting for
    // Retry.
    if (shot.scene == u"list")
        test::FakeJdAnalysisRoutes::installOn(fixture.api.service);
    if (shot.scene == u"empty")
        fixture.api.service.route("GET", test::FakeJdAnalysisRoutes::kAttemptsPath,
                                  ServiceReply::envelope({{"attempts", Json::array()}, {"total_pages", 1}}));
    // A fixed route, unlike the counted responder of the retry test, so the dialog stays in its
    // failed state for the picture.
    if (shot.scene == u"failed")
        fixture.api.service.route("GET", test::FakeJdAnalysisRoutes::kAttemptsPath, ServiceReply{.status = 500});
    std::optional<InterviewJdAttachment> current;
    // 203 is among the finished analyses, so the picture has a selected row and the list keeps
    // four rows, the last being row 3.
    if (shot.scene == u"list")
        current = InterviewJdAttachment{.attemptId = 203, .title = u"iOS Engineer · Contoso"_qs};
    open(current, shot.size, shot.language);
    const QString settled = shot.scene == u"list" ? u"interviewJdRow_3"_qs
        : shot.scene == u"empty"                  ? u"interviewJdSelectorEmpty"_qs
                                                  : u"interviewJdSelectorRetry"_qs;
    ASSERT_TRUE(test::eventually([&] { return shown(settled); }));
    m_window->settle();
    const QImage image = m_window->grab();
    EXPECT_EQ(m_window->warnings(), QStringList());
    test::keepPicture(image, u"jd-selector-"_qs + test::shotFileName(shot));
    // The picture is already taken; closing lets the pending task finish before the fixture goes.
    // Its value is discarded because the tests above check it.
    click(u"interviewJdSelectorBack"_qs);
    static_cast<void>(result());
}

std::vector<test::Shot> selectorShots()
{
    // These names must match the scene comparisons in the test body.
    return test::everyShotOf({u"list"_qs, u"empty"_qs, u"failed"_qs});
}

INSTANTIATE_TEST_SUITE_P(Shots, InterviewJdSelectorShotsTest, testing::ValuesIn(selectorShots()), test::shotName);

} // namespace
} // namespace vantoro
