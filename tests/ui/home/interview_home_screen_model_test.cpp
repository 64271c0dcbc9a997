/*
 * Tests the model behind the home page without a window: its start loads, the delayed rating
 * prompt with its feedback, the announcement, the update banner and dialog, and the taps. A test
 * first sets what the fake services will answer, then builds and starts the model, waits for the
 * loads and moves the fake clock where time matters. Results are read from the model, from the
 * recorded dialogs and requests, and from the router. The services outlive the model, so a test
 * with several cases has to undo or allow for what earlier cases left in them.
 */
#include "routing/route_page.h"
#include "routing/route_stack.h"
#include "support/run_task.h"
#include "ui/home/home_screen_fixture.h"
#include "ui/home/view_models/interview_home_screen_model.h"
#include "ui/home/view_models/interview_home_view_model.h"
#include "ui/home/view_models/rating_prompt_model.h"
#include "ui/update/desktop_update_banner_model.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using test::runTask;

class InterviewHomeScreenModelTest : public test::HomeScreenFixture {
protected:
    InterviewHomeScreenModel& makeModel() { return makeModel(m_platform); }

    // Builds a model that has not been started, over the fixture's fake services. It takes the
    // place of the one in m_model, so a reference returned by an earlier call is no longer valid
    // after this one.
    InterviewHomeScreenModel& makeModel(const AppPlatform& platform)
    {
        auto home = std::make_unique<InterviewHomeViewModel>(InterviewHomeViewModel::Repositories{
            .appUpdates = m_services.appUpdates,
            .resumes = m_services.interviews,
            .ratings = m_services.ratings,
            .users = m_services.users,
            .versions = m_services.versions,
        });
        // The entry actions only note in m_started which flow was asked for, so a tap can be
        // tested without the copilot pages.
        m_model = std::make_unique<InterviewHomeScreenModel>(homeServices(platform), std::move(home),
                                                             std::make_unique<test::RecordingEntryActions>(m_started));
        return *m_model;
    }

    // Starts the page and waits for its three loads.
    InterviewHomeScreenModel& startModel()
    {
        InterviewHomeScreenModel& model = makeModel();
        model.start();
        settle();
        return model;
    }

    // Waits until none of the three loads is running. A load that was never started is not running
    // either, so start() has to come first.
    void settle()
    {
        InterviewHomeViewModel* home = m_model->home();
        ASSERT_TRUE(eventually([home] {
            return !home->fetchUserProfile()->running() && !home->getVersionAndActivityInfo()->running()
                && !home->checkAppUpdate()->running();
        }));
        // A forced update's dialog comes once the current turn of the event loop is done.
        QCoreApplication::processEvents();
    }

    // Gives null when there is no current dialog or when its view model is of another type.
    [[nodiscard]] RatingPromptModel* prompt() const
    {
        return qobject_cast<RatingPromptModel*>(m_services.dialogs.viewModel());
    }

    // Lists the requests of both hosts. Those to the API carry method and path; those for the
    // version document carry the word document and the method, which keeps the two apart.
    [[nodiscard]] QStringList requestedPaths()
    {
        QStringList paths;
        for (const auto& request : m_services.api.service.requests().all())
            paths.append(QString::fromStdString(request.method + ' ' + request.path));
        for (const auto& request : m_services.versionHost.requests().all())
            paths.append(u"document "_qs + QString::fromStdString(request.method));
        return paths;
    }

    // Declared before m_model and therefore destroyed after it: the model's entry actions write
    // into this list.
    QStringList m_started;
    std::unique_ptr<InterviewHomeScreenModel> m_model;
};

TEST_F(InterviewHomeScreenModelTest, StartLoadsOnceThenChecksTheRatingOneSecondLater)
{
    useFor(45);
    InterviewHomeScreenModel& model = startModel();
    // A second start must not load again; the list below would then have more than three requests.
    model.start();
    settle();
    QStringList paths = requestedPaths();
    // The loads run side by side and may arrive in any order. Sorting is case sensitive, which
    // puts the lowercase document entry last.
    paths.sort();
    EXPECT_EQ(paths, (QStringList{u"GET /api/user/profile"_qs, u"POST /api/app/update/check"_qs, u"document GET"_qs}));

    // Tests the delay to the millisecond: nothing at 999 ms, and the dialog at 999 + 1 = 1000 ms.
    m_services.api.clock.advance(999ms);
    EXPECT_TRUE(m_services.dialogs.shown().isEmpty());
    m_services.api.clock.advance(1ms);
    EXPECT_EQ(m_services.dialogs.shown(), QStringList{u"RatingDialog.qml"_qs});
    // One check per page.
    m_services.api.clock.advance(5s);
    EXPECT_EQ(m_services.dialogs.shown().size(), 1);
}

TEST_F(InterviewHomeScreenModelTest, NoPromptWhenNotDueOrLeftWithinTheFirstSecond)
{
    // The first case is one minute short of the 45 that make the prompt due. The other two have
    // enough use and are held back by the earlier rating or by leaving the page.
    const struct {
        const char* name;
        qint64 minutes;
        bool rated;
        bool leaveEarly;
    } cases[] = {
        {"not used enough", 44, false, false},
        {"already rated", 120, true, false},
        {"page left after half a second", 120, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        useFor(c.minutes);
        // Written in every case, also as false, because the preferences are shared and the mark of
        // the case before would otherwise stay.
        ASSERT_TRUE(m_services.preferences.set(UserRatingRepository::kUserHasRatedAppKey, c.rated).ok());
        startModel();
        m_services.api.clock.advance(500ms);
        // Destroying the model is how the page is left. The check is then still half a second away
        // and must not come, although the clock goes on to 2.5 seconds.
        if (c.leaveEarly)
            m_model.reset();
        m_services.api.clock.advance(2s);
        EXPECT_TRUE(m_services.dialogs.shown().isEmpty());
        m_model.reset();
    }
}

TEST_F(InterviewHomeScreenModelTest, AFailingCheckShowsNoPrompt)
{
    useFor(120);
    startModel();
    // Reads fail only from here, after the start loads, so it is the delayed rating check that
    // meets the failure. It has to pass quietly, without a dialog.
    m_services.preferences.failReads(true);
    m_services.api.clock.advance(1s);
    EXPECT_TRUE(m_services.dialogs.shown().isEmpty());
}

TEST_F(InterviewHomeScreenModelTest, ARatingIsSentAndMarkedWhicheverButtonClosesTheFeedback)
{
    struct Case {
        const char* name;
        int rating;
        QString typed;
        bool send;
        std::string content;
        bool thanked;
    };
    // Ratings 0, 1 and 2 are sent as Poor, Average and Good. The typed text is trimmed, so "  Too
    // slow \n" arrives as "Too slow", and with nothing left the Feedback line is dropped. The
    // Action line tells which button was used, and only Send earns the thanks.
    const Case cases[] = {
        {"good, closed empty", 2, {}, false, "Rating: Good\n | Action: refuse to give text feedback", false},
        {"typed before Close is sent too", 0, u"  Too slow \n"_qs, false,
         "Rating: Poor\n | Feedback: Too slow\n | Action: refuse to give text feedback", false},
        {"sent", 1, u"More languages"_qs, true,
         "Rating: Average\n | Feedback: More languages\n | Action: send text feedback", true},
        {"blanks only arrive empty", 2, u"   "_qs, true, "Rating: Good\n | Action: send text feedback", true},
    };
    // The service keeps the feedback of earlier cases, so the expected list grows with each case
    // and is compared as a whole.
    std::vector<std::string> sent;
    int thanks = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the rated mark left by the case before, which would keep the prompt from coming.
        // The use time is lost with it and is set again next.
        m_services.preferences = {};
        useFor(45);
        startModel();
        m_services.api.clock.advance(1s);
        ASSERT_NE(prompt(), nullptr);
        // Choosing only records the rating. The feedback dialog follows once the rating dialog has
        // closed, which the next line does.
        prompt()->choose(c.rating);
        m_services.dialogs.close();
        ASSERT_EQ(m_services.dialogs.shown().constLast(), u"FeedbackDialog.qml"_qs);
        if (c.send)
            prompt()->sendFeedback(c.typed);
        else
            prompt()->closeFeedback(c.typed);
        m_services.dialogs.close();

        sent.push_back(c.content);
        ASSERT_TRUE(eventually([&] { return feedbackSent().size() == sent.size(); }));
        EXPECT_EQ(feedbackSent(), sent);
        EXPECT_TRUE(markedAsRated());
        // Toasts stay in the queue as well, so their number is a running total: 0, 0, 1 and 2 over
        // the four cases.
        thanks += c.thanked ? 1 : 0;
        EXPECT_EQ(toasts(false).size(), thanks);
        m_model.reset();
    }
    EXPECT_EQ(toasts(false).value(0), u"Thank you for your feedback!"_qs);
}

TEST_F(InterviewHomeScreenModelTest, FailedDeliveryStillCountsAsRatedAndThanks)
{
    useFor(45);
    // Queued for the feedback path, so the loads at the start are answered as usual.
    m_services.api.service.enqueue("POST", "/api/user/feedback", test::ServiceReply{.status = 500, .body = "down"});
    InterviewHomeScreenModel& model = startModel();
    m_services.api.clock.advance(1s);
    prompt()->choose(2);
    m_services.dialogs.close();
    prompt()->sendFeedback(u"Nice"_qs);
    m_services.dialogs.close();
    // The mark and the thanks are checked before the reply is waited for: they depend on the
    // user's answer and not on its delivery.
    EXPECT_TRUE(markedAsRated());
    EXPECT_EQ(toasts(false).size(), 1);
    ASSERT_TRUE(eventually([&] { return !model.home()->sendRatingFeedback()->running(); }));
    // The failure is still kept in the command's result, although the user is not told of it.
    EXPECT_TRUE(model.home()->sendRatingFeedback()->result()->error());
}

TEST_F(InterviewHomeScreenModelTest, AnnouncementIsInTheAppLanguageOnly)
{
    // A language other than Chinese reads the English text. An empty text is not replaced by the
    // one in the other language: with "zh" and only English given, there is no announcement.
    const struct {
        const char* name;
        const char* language;
        QString zh;
        QString en;
        QString shown;
    } cases[] = {
        {"Chinese", "zh", u"知识库导入功能上线"_qs, u"Knowledge base imports are here"_qs, u"知识库导入功能上线"_qs},
        {"English", "en", u"知识库导入功能上线"_qs, u"Knowledge base imports are here"_qs,
         u"Knowledge base imports are here"_qs},
        {"English text empty", "en", u"知识库导入功能上线"_qs, {}, {}},
        {"Chinese text empty", "zh", {}, u"Knowledge base imports are here"_qs, {}},
        {"another language reads English", "fr", u"中文"_qs, u"English"_qs, u"English"_qs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        useLanguage(QString::fromUtf8(c.language));
        announce(c.zh, c.en);
        EXPECT_EQ(startModel().announcement(), c.shown);
    }
}

TEST_F(InterviewHomeScreenModelTest, AnnouncementFollowsTheLanguageAndNeedsTheDocument)
{
    InterviewHomeScreenModel& withoutDocument = startModel(); // the host answers 404
    EXPECT_EQ(withoutDocument.announcement(), QString());

    announce(u"新功能"_qs, u"New feature"_qs);
    // This replaces the first model, so withoutDocument must not be used from here on.
    InterviewHomeScreenModel& model = startModel();
    EXPECT_EQ(model.announcement(), u"新功能"_qs);
    // The language changes on a model that has already loaded; the announcement has to change with
    // it without another start.
    useLanguage(u"en"_qs);
    EXPECT_EQ(model.announcement(), u"New feature"_qs);
}

TEST_F(InterviewHomeScreenModelTest, DecisionsBringTheBannerOrTheDialog)
{
    // The download page decides along with the action. An optional update brings the banner only
    // with an https page, so the empty and the http address give nothing, and a forced update
    // without a page brings no dialog.
    const struct {
        const char* action;
        QString page;
        bool banner;
        bool dialog;
    } cases[] = {
        {"optional_update", u"https://www.vantoro.app/download"_qs, true, false},
        {"optional_update", {}, false, false},
        {"optional_update", u"http://www.vantoro.app/download"_qs, false, false},
        {"force_update", u"https://www.vantoro.app/download"_qs, false, true},
        {"force_update", {}, false, false},
        {"none", u"https://www.vantoro.app/download"_qs, false, false},
        {"config_error", u"https://www.vantoro.app/download"_qs, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.action) + ' ' + c.page.toStdString());
        proposeUpdate(QString::fromUtf8(c.action), c.page);
        // The list of shown dialogs grows over the cases, so each case counts only what it adds: 1
        // with a dialog, 0 without.
        const QStringList before = m_services.dialogs.shown();
        InterviewHomeScreenModel& model = startModel();
        EXPECT_EQ(model.updateBanner() != nullptr, c.banner);
        if (model.updateBanner()) {
            EXPECT_EQ(model.updateBanner()->title(), u"New version available 2.4.0"_qs);
        }
        EXPECT_EQ(m_services.dialogs.shown().size() - before.size(), c.dialog ? 1 : 0);
        EXPECT_EQ(model.updateDialogOpen(), c.dialog);
        // Answers a dialog that may still be open before its model goes, so the next case starts
        // without one.
        m_services.dialogs.close();
        m_model.reset();
        // The next case's decision is not the one kept in memory.
        m_services.api.clock.advance(2s);
    }
}

TEST_F(InterviewHomeScreenModelTest, DismissedBannerStaysAwayForThePageOnly)
{
    useLanguage(u"en"_qs);
    proposeUpdate(u"optional_update"_qs);
    announce(u"新功能"_qs, u"New feature"_qs);
    InterviewHomeScreenModel& model = startModel();
    ASSERT_NE(model.updateBanner(), nullptr);

    model.dismissUpdateBanner();
    EXPECT_EQ(model.updateBanner(), nullptr);
    // Dismissing also tells the update plugin to cancel. That call is made asynchronously and has
    // to be waited for.
    ASSERT_TRUE(eventually([&] { return m_services.updatePlugin.calls.contains(u"cancelUpdate"_qs); }));
    // Both loads are repeated and bring the same decision again. The banner must stay away, while
    // the announcement from the same document is not affected by the dismissal.
    runTask(model.home()->checkAppUpdate()->execute());
    runTask(model.home()->getVersionAndActivityInfo()->execute());
    EXPECT_EQ(model.updateBanner(), nullptr);
    EXPECT_EQ(model.announcement(), u"New feature"_qs);

    // The next page built shows it again while the decision stands.
    EXPECT_NE(startModel().updateBanner(), nullptr);
}

TEST_F(InterviewHomeScreenModelTest, OneForcedDialogAtATime)
{
    proposeUpdate(u"force_update"_qs);
    InterviewHomeScreenModel& model = startModel();
    ASSERT_EQ(m_services.dialogs.shown(), QStringList{u"AppUpdateDialog.qml"_qs});

    // The check gives the forced decision again while the first dialog is open. The events are
    // processed before counting, because a second dialog would come only after the current turn of
    // the event loop.
    runTask(model.home()->checkAppUpdate()->execute());
    QCoreApplication::processEvents();
    EXPECT_EQ(m_services.dialogs.shown().size(), 1);

    m_services.dialogs.close();
    // The model learns of the closing a little later. Until then it counts the dialog as open and
    // would not show another, so the next check has to wait for this.
    ASSERT_TRUE(eventually([&] { return !model.updateDialogOpen(); }));
    runTask(model.home()->checkAppUpdate()->execute());
    QCoreApplication::processEvents();
    EXPECT_EQ(m_services.dialogs.shown().size(), 2);
}

TEST_F(InterviewHomeScreenModelTest, APageLeftBeforeItsForcedDialogShowsNone)
{
    proposeUpdate(u"force_update"_qs);
    // Built and started by hand, because startModel() also processes the events that bring the
    // dialog, and the page could then not be left before it.
    InterviewHomeScreenModel& model = makeModel();
    model.start();
    InterviewHomeViewModel* home = model.home();
    ASSERT_TRUE(eventually([home] { return !home->checkAppUpdate()->running(); }));
    // The dialog was due after this turn of the event loop.
    m_model.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_services.dialogs.shown().isEmpty());
}

TEST_F(InterviewHomeScreenModelTest, TapsStartFlowsOpenPagesAndNavigate)
{
    // The model is not started: taps work without the loads, and no rating check or update dialog
    // can come in between.
    InterviewHomeScreenModel& model = makeModel();
    model.startInterview();
    model.startWrittenTest();
    EXPECT_EQ(m_started, (QStringList{u"interview"_qs, u"written test"_qs}));

    model.openDownloadPage();
    EXPECT_EQ(m_services.launcher.opened(), QList<QUrl>{QUrl(u"https://www.vantoro.test/download"_qs)});

    model.openInterviewQuestions();
    // The web page is pushed onto the root stack directly, so it is found there and not by the
    // router's location.
    const RoutePage* page = m_router.rootStack()->top();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->name(), u"webPage"_qs);
    EXPECT_EQ(page->viewModel()->property("address").toUrl(),
              QUrl(u"https://www.vantoro.test/interview-questions?app_shell=1"_qs));
    // The page is not a location of the router.
    EXPECT_EQ(m_router.location(), u"/"_qs);

    model.openJdAnalysis();
    ASSERT_TRUE(eventually([&] { return m_router.location() == u"/jd-analysis"; }));
    // Going to a location also takes away the web page that was pushed above, which leaves one
    // page.
    EXPECT_EQ(m_router.rootStack()->count(), 1);
}

TEST_F(InterviewHomeScreenModelTest, ToolsAndDownloadCardFollowThePlatform)
{
    // Each call builds a new model and drops the one before, so every answer belongs to the
    // platform given in that line.
    EXPECT_TRUE(makeModel().showsWrittenTestTool());
    EXPECT_FALSE(makeModel().showsDownloadCard());

    const AppPlatform phone(AppPlatformFlags::phone());
    EXPECT_TRUE(makeModel(phone).showsDownloadCard());

    // Starts from a phone's flags and changes only the written test role, so the missing tool
    // follows from that role alone.
    AppPlatformFlags flags = AppPlatformFlags::phone();
    flags.writtenTestRole = WrittenTestPlatformRole::Unsupported;
    const AppPlatform withoutWrittenTest(flags);
    EXPECT_FALSE(makeModel(withoutWrittenTest).showsWrittenTestTool());
    // The last model was made with a platform that is local to this test, while m_model lives as
    // long as the fixture. It is dropped here, before that platform goes.
    m_model.reset();
}

} // namespace
} // namespace vantoro
