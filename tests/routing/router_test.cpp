/*
 * Drives the router through start, go, push, pop and sign-in changes, then checks the location,
 * the page stacks, the answers to pushed pages and the screen-view events. Most tests begin signed
 * in at a given location with the events cleared, so they see just what they cause themselves. A
 * navigation asks the scripted repository for the sign-in state; unless a test holds that answer,
 * it is ready at once and the checks can follow the call directly.
 */
#include "routing/router_fixture.h"
#include "support/printers.h"
#include "support/run_task.h"
#include "ui/core/navigation/interview_route_extra.h"
#include "ui/interview/interview_settings_route_host.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

class RouterTest : public test::RouterFixture {
protected:
    Router& startSignedIn(const QString& location = u"/"_qs)
    {
        // Set before the router exists, so its first navigation already finds a signed-in user and
        // no change is notified.
        m_auth.startSignedIn(true);
        Router& router = makeRouter();
        router.go(location);
        // Drops the event of the navigation above. The router still remembers that screen: after a
        // start at /settings, the next event names settings as the previous one.
        m_analytics.events.clear();
        return router;
    }

    PageRoute outsidePage()
    {
        return PageRoute{.name = u"webPage"_qs, .page = QUrl(u"qrc:/pages/web.qml"_qs), .viewModel = nullptr};
    }
};

TEST_F(RouterTest, FirstStartSignedOutShowsTheLandingPageAsTheFirstScreen)
{
    Router& router = makeRouter();
    QSignalSpy location(&router, &Router::locationChanged);
    router.start();
    EXPECT_EQ(router.location(), u"/landing"_qs);
    // A single change, so the step from the start location to the landing page is not announced in
    // between.
    EXPECT_EQ(location.count(), 1);
    EXPECT_EQ(screenViews(), QList{screenView(u"landing"_qs)});
    EXPECT_EQ(m_context.screenName(), u"landing"_qs);
}

// Seven navigations and one sign-in change give five events: the second landing, the code step and
// the second resumes add none.
TEST_F(RouterTest, OneScreenViewPerChangeOfScreen)
{
    Router& router = makeRouter();
    router.start();
    router.go(u"/landing"_qs);
    router.go(u"/login"_qs);
    // The code step is no screen of its own: the sign-in screen stays current.
    router.go(u"/login/code"_qs);
    EXPECT_EQ(router.location(), u"/login/code"_qs);
    EXPECT_EQ(m_context.screenName(), u"sign_in"_qs);

    // The notification alone moves the router from the code step to home, which is why a home
    // event stands between sign_in and resume_list.
    m_auth.setSignedIn(true);
    router.go(u"/resumes"_qs);
    router.go(u"/resumes"_qs);
    // A redirected navigation reports only where it ends.
    router.go(u"/copilot/interview/session"_qs);
    EXPECT_EQ(screenViews(),
              (QList{
                  screenView(u"landing"_qs),
                  screenView(u"sign_in"_qs, u"landing"_qs),
                  screenView(u"home"_qs, u"sign_in"_qs),
                  screenView(u"resume_list"_qs, u"home"_qs),
                  screenView(u"interview_setup"_qs, u"resume_list"_qs),
              }));
}

TEST_F(RouterTest, SignInChangesRedirectTheLocationShown)
{
    Router& router = startSignedIn(u"/settings"_qs);
    m_auth.setSignedIn(false);
    EXPECT_EQ(router.location(), u"/landing"_qs);
    EXPECT_EQ(shownName(), u"LandingScreen"_qs);
    // The landing page stands outside the shell, so the bottom root page has no nested stack.
    EXPECT_EQ(shellStack(), nullptr);

    router.go(u"/login/code"_qs);
    m_auth.setSignedIn(true);
    EXPECT_EQ(router.location(), u"/"_qs);
    EXPECT_EQ(shownName(), u"InterviewHomeScreen"_qs);
    // The code step has no screen name of its own.
    EXPECT_EQ(screenViews(),
              (QList{
                  screenView(u"landing"_qs, u"settings"_qs),
                  screenView(u"home"_qs, u"landing"_qs),
              }));
}

TEST_F(RouterTest, ARefreshThatRedirectsNowhereKeepsThePages)
{
    Router& router = startSignedIn(u"/resumes"_qs);
    // The task is kept unanswered, so that the pop at the end can show the refresh did not
    // complete it early.
    auto fontSize = router.pushLocation(u"/settings/font-size"_qs);
    RoutePage* shownBefore = shown();
    const int asked = m_auth.asked();
    m_analytics.events.clear();

    // The state was already true, but setSignedIn notifies regardless of the old value, which
    // makes the router check its redirects again.
    m_auth.setSignedIn(true);
    // Proves the check really ran; without this, a router that ignored the notification would pass
    // the lines below.
    EXPECT_GT(m_auth.asked(), asked);
    EXPECT_EQ(shown(), shownBefore);
    EXPECT_EQ(router.rootStack()->count(), 2);
    EXPECT_TRUE(m_analytics.events.isEmpty());
    router.pop(u"done"_qs);
    EXPECT_EQ(test::runTask(std::move(fontSize)), QVariant(u"done"_qs));
}

TEST_F(RouterTest, ShellRoutesShareOneFrame)
{
    Router& router = startSignedIn();
    // Kept to compare identity: a rebuilt frame could look the same but would be another object.
    RoutePage* frame = router.rootStack()->page(0);
    ASSERT_NE(shellStack(), nullptr);
    EXPECT_FALSE(frame->animated());

    router.go(u"/settings"_qs);
    EXPECT_EQ(router.rootStack()->page(0), frame);
    // Going replaces the page inside the frame instead of stacking on it, so there is nothing to
    // pop.
    EXPECT_EQ(shellStack()->count(), 1);
    EXPECT_EQ(shownName(), u"SettingScreen"_qs);
    EXPECT_FALSE(shown()->animated());
    EXPECT_FALSE(router.canPop());

    // Pushed inside the shell, a shell route stays in the frame.
    auto copilot = router.pushLocation(u"/copilot"_qs);
    EXPECT_EQ(router.rootStack()->count(), 1);
    // The push grew the nested stack from 1 to 2 and left the root stack at 1; canPop is true
    // because it counts the nested page.
    EXPECT_EQ(shellStack()->count(), 2);
    EXPECT_TRUE(router.canPop());
    EXPECT_EQ(router.path(), u"/copilot"_qs);
    router.pop(42);
    EXPECT_EQ(test::runTask(std::move(copilot)), QVariant(42));
    EXPECT_EQ(router.location(), u"/settings"_qs);
    EXPECT_FALSE(router.canPop());
}

TEST_F(RouterTest, PushAnswersWithWhatThePageIsPoppedWith)
{
    Router& router = startSignedIn();
    QSignalSpy canPop(&router, &Router::canPopChanged);
    auto settings = router.pushLocation(u"/copilot/interview/settings"_qs);
    auto picker
        = router.pushLocation(u"/copilot/interview/jd-picker"_qs, QVariant::fromValue(InterviewJdPickerRouteExtra{}));
    // The bottom page plus the two pushed ones.
    EXPECT_EQ(router.rootStack()->count(), 3);
    EXPECT_TRUE(router.rootStack()->top()->animated());
    // The first push turned canPop true and the second left it so, which makes one change for two
    // pushes.
    EXPECT_EQ(canPop.count(), 1);

    router.pop(QVariant::fromValue(InterviewJdAttachment{.attemptId = 3, .title = u"Analyst"_qs}));
    EXPECT_EQ(test::runTask(std::move(picker)).value<InterviewJdAttachment>(),
              (InterviewJdAttachment{.attemptId = 3, .title = u"Analyst"_qs}));
    EXPECT_EQ(router.location(), u"/copilot/interview/settings"_qs);

    // The last page never pops.
    router.pop();
    // A pop without a value answers the push with an invalid QVariant.
    EXPECT_EQ(test::runTask(std::move(settings)), QVariant());
    router.pop(u"ignored"_qs);
    EXPECT_EQ(router.rootStack()->count(), 1);
    EXPECT_EQ(router.location(), u"/"_qs);
    // The second change came when the settings page left the bottom page alone; the ignored pop
    // adds none.
    EXPECT_EQ(canPop.count(), 2);
}

TEST_F(RouterTest, GoingElsewhereAnswersPushedPagesWithNothing)
{
    Router& router = startSignedIn();
    auto knowledge = router.pushLocation(u"/knowledge-base"_qs);
    auto web = router.push(outsidePage());
    QPointer<QObject> pushedModel = shown()->viewModel();
    router.go(u"/resumes"_qs);
    // Neither page was popped, yet both pushes are answered when their pages are dropped, so a
    // caller awaiting one does not wait forever.
    EXPECT_EQ(test::runTask(std::move(knowledge)), QVariant());
    EXPECT_EQ(test::runTask(std::move(web)), QVariant());
    EXPECT_EQ(router.rootStack()->count(), 1);
    EXPECT_EQ(shownName(), u"ResumeListScreen"_qs);
    // Nothing showed the page, so its view model goes with it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pushedModel.isNull());
}

TEST_F(RouterTest, PagesFromOutsideTheTableStackOnTopWithoutALocation)
{
    Router& router = startSignedIn(u"/settings"_qs);
    auto web = router.push(outsidePage());
    EXPECT_EQ(router.rootStack()->count(), 2);
    EXPECT_EQ(router.rootStack()->top()->name(), u"webPage"_qs);
    // A pushed PageRoute carries no path, so the location goes on naming the page beneath it.
    EXPECT_EQ(router.location(), u"/settings"_qs);
    EXPECT_TRUE(m_analytics.events.isEmpty());

    // Signing out takes it away with everything else.
    m_auth.setSignedIn(false);
    EXPECT_EQ(test::runTask(std::move(web)), QVariant());
    EXPECT_EQ(router.location(), u"/landing"_qs);
}

TEST_F(RouterTest, GoingToTheShownLocationKeepsItsPageWithTheNewExtra)
{
    Router& router = startSignedIn(u"/copilot/interview/settings"_qs);
    RoutePage* page = shown();
    // Covers the settings page, so the go below has to uncover the old page rather than merely
    // stay on it.
    auto pushed = router.pushLocation(u"/knowledge-base"_qs);
    const QVariantMap again{{u"pendingResumeId"_qs, u"r2"_qs}};
    router.go(u"/copilot/interview/settings"_qs, again);
    EXPECT_EQ(shown(), page);
    // The same page object now holds the new extra, and its view model has reacted to the pending
    // resume.
    EXPECT_EQ(page->state()->extra, QVariant(again));
    const auto* host = qobject_cast<const InterviewSettingsRouteHost*>(page->viewModel());
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(host->resumeHandoffLoading());
    EXPECT_EQ(test::runTask(std::move(pushed)), QVariant());

    // The query counts as part of the location: the path is the same, but ?tab=2 makes it another
    // one and gets a new page.
    router.go(u"/copilot/interview/settings?tab=2"_qs);
    EXPECT_NE(shown(), page);
}

TEST_F(RouterTest, TheNewestNavigationWins)
{
    Router& router = startSignedIn();
    // Both navigations below now stop at the sign-in question, so the location stays at / until
    // the release.
    m_auth.hold();
    auto overtaken = router.pushLocation(u"/knowledge-base"_qs);
    router.go(u"/settings"_qs);
    EXPECT_EQ(router.location(), u"/"_qs);
    m_auth.release();
    // The overtaken push never opens its page; its task ends with an empty answer, and no
    // knowledge-base event is sent.
    EXPECT_EQ(test::runTask(std::move(overtaken)), QVariant());
    EXPECT_EQ(router.location(), u"/settings"_qs);
    EXPECT_EQ(router.rootStack()->count(), 1);
    EXPECT_EQ(screenViews(), QList{screenView(u"settings"_qs, u"home"_qs)});
}

TEST_F(RouterTest, RedirectLoopsEndOnTheErrorPage)
{
    m_auth.startSignedIn(true);
    const auto page = [](const QString& name) {
        return [name](const RouteState&, Router&) { return PageRoute{.name = name, .page = {}, .viewModel = {}}; };
    };
    RouteTable table{
        .shell = page(u"frame"_qs),
        .routes = {
            {u"/a"_qs, RoutePlace::top, [](const RouteState&) { return std::optional(u"/b"_qs); }, page(u"a"_qs)},
            {u"/b"_qs, RoutePlace::top, [](const RouteState&) { return std::optional(u"/a"_qs); }, page(u"b"_qs)},
            {u"/c"_qs, RoutePlace::top, {}, page(u"c"_qs)},
        },
    };
    // Fills the fixture's router directly, since makeRouter would use the app's own table instead
    // of this looping one.
    Router& router = m_router.emplace(std::move(table), m_auth, m_context, m_analytics);
    // Settles on a route without a redirect, so the count taken next holds nothing of the loop.
    router.go(u"/c"_qs);
    const int asked = m_auth.asked();
    router.go(u"/a"_qs);
    // The router asks for the sign-in state six times before it gives up, so the loop has a bound.
    EXPECT_EQ(m_auth.asked() - asked, 6);
    EXPECT_EQ(shownName(), u"RouteErrorPage"_qs);
    // The error page keeps the location that was asked for, not the /b it was redirected to.
    EXPECT_EQ(router.location(), u"/a"_qs);
}

} // namespace
} // namespace vantoro
