/*
 * Drives the home shell with mouse clicks and window resizes and checks the outcome in three
 * places: the router's location and page stack, the entries marked as selected, and the fake
 * services behind the page. Each test calls show() first, since it builds the window and the
 * router that the helpers dereference. Clicks go through the fixture, which lets the window settle
 * before and after them, while route changes are waited for with eventually(). The tests also fix
 * how the sidebar and the bottom tabs differ in what they select and in what a repeated tap does.
 */
#include "ui/home/home_ui_fixture.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::runTask;
using test::ServiceReply;

class HomeShellTest : public test::HomeUiFixture {
protected:
    // A missing item is reported here and then counts as not selected. The test goes on after
    // that, because EXPECT_NE does not stop it.
    [[nodiscard]] bool selected(const QString& name)
    {
        QQuickItem* item = visible(name);
        EXPECT_NE(item, nullptr) << name.toStdString();
        return item && item->property("selected").toBool();
    }

    // The entries of the sidebar that are selected.
    [[nodiscard]] QStringList selectedSidebarItems()
    {
        QStringList names;
        for (const char* name :
             {"home", "materials", "interview", "writtenTest", "jdAnalysis", "questionBank", "settings", "help"}) {
            const QString objectName = u"sidebarItem_"_qs + QString::fromLatin1(name);
            // An entry that is not shown is left out just like one that is not selected, so this
            // list is also empty while the sidebar is hidden.
            if (QQuickItem* item = visible(objectName); item && item->property("selected").toBool())
                names.append(QString::fromLatin1(name));
        }
        return names;
    }

    // Navigates without a click, which is how a test gives a page an extra. When the router is
    // already at the location the wait ends at once, so for a repeat visit it tells nothing about
    // whether the new extra has arrived.
    void goTo(const QString& location, const QVariant& extra = {})
    {
        m_router->go(location, extra);
        ASSERT_TRUE(eventually([&] { return m_router->location() == location; }));
        m_window->settle();
    }

    [[nodiscard]] QVariant shownExtra() const { return m_router->currentPage()->state()->extra; }

    // Pops once and then waits for a single page on the root stack. It therefore expects exactly
    // one page above the shell; with two, the wait would run out after five seconds.
    void closePushedPage()
    {
        m_router->pop();
        ASSERT_TRUE(eventually([this] { return m_router->rootStack()->count() == 1; }));
        m_window->settle();
    }
};

// Tests both sides of the limit: a width of 699 has the app bar and bottom tabs, and 700 has the
// sidebar in their place.
TEST_F(HomeShellTest, SidebarFrom700BottomNavigationBelowWithTheSamePage)
{
    show({699, 832});
    EXPECT_NE(visible(u"homeBottomNav"_qs), nullptr);
    EXPECT_EQ(visible(u"homeSidebar"_qs), nullptr);
    EXPECT_NE(visible(u"homeAppBar"_qs), nullptr);
    // QPointer turns null when the item is destroyed. If the resize rebuilt the page, the
    // comparison below would set a new item against null and fail, even if the new item had the
    // old address.
    QPointer<QQuickItem> page = visible(u"interviewHomeScreen"_qs);
    ASSERT_NE(page, nullptr);

    m_window->resize({700, 832});
    EXPECT_NE(visible(u"homeSidebar"_qs), nullptr);
    EXPECT_EQ(visible(u"homeBottomNav"_qs), nullptr);
    EXPECT_EQ(visible(u"homeAppBar"_qs), nullptr);
    // The page and its loads were not made again.
    EXPECT_EQ(visible(u"interviewHomeScreen"_qs), page.data());
    EXPECT_EQ(m_router->location(), u"/"_qs);
    EXPECT_TRUE(m_window->warnings().isEmpty()) << m_window->warnings().join(u'\n').toStdString();
}

TEST_F(HomeShellTest, LabelsFollowTheLanguage)
{
    show({1280, 832}, u"zh"_qs);
    // The label is looked up inside its entry, because the child name is the same for the entries
    // asked here. The entry has to be shown, as the result is used without a null check.
    const auto label = [this](const QString& item) {
        return visible(item)->findChild<QQuickItem*>(u"sidebarItemLabel"_qs)->property("text").toString();
    };
    EXPECT_EQ(label(u"sidebarItem_materials"_qs), u"资料"_qs);
    EXPECT_EQ(textOf(u"sidebarProductName"_qs), u"Vantoro"_qs);

    // The new language is applied to the engine that already shows the page. Nothing is loaded
    // again, so the labels below change only if their bindings follow the translation.
    ASSERT_TRUE(m_texts.apply(AppLocale::parse(u"en"_qs), m_window->engine()));
    m_window->settle();
    EXPECT_EQ(label(u"sidebarItem_materials"_qs), u"Materials"_qs);
    EXPECT_EQ(label(u"sidebarItem_questionBank"_qs), u"Interview Question Bank"_qs);
    EXPECT_EQ(textOf(u"sidebarProductName"_qs), u"Orvessa"_qs);
    m_window->resize({390, 844});
    EXPECT_EQ(textOf(u"bottomTabLabel"_qs), u"Home"_qs);
}

TEST_F(HomeShellTest, SidebarTabsGoToTheirRouteUnlessShown)
{
    show({1280, 832});
    EXPECT_EQ(selectedSidebarItems(), QStringList{u"home"_qs});

    click(u"sidebarItem_materials"_qs);
    ASSERT_TRUE(eventually([this] { return m_router->location() == u"/resumes"; }));
    EXPECT_EQ(selectedSidebarItems(), QStringList{u"materials"_qs});
    // The tab replaced what the shell shows; a page pushed over it would make the count 2.
    EXPECT_EQ(m_router->rootStack()->count(), 1);

    // A tap on the entry shown does not navigate: the page keeps the extra it came with.
    const QVariantMap marker{{u"from"_qs, u"test"_qs}};
    // The location stays the same and only the extra is new. That makes the extra a witness: a
    // navigation by the next click would replace it with an empty one, although the location would
    // look unchanged.
    goTo(u"/resumes"_qs, marker);
    click(u"sidebarItem_materials"_qs);
    EXPECT_EQ(shownExtra(), QVariant(marker));

    click(u"sidebarItem_jdAnalysis"_qs);
    ASSERT_TRUE(eventually([this] { return m_router->location() == u"/jd-analysis"; }));
    click(u"sidebarItem_settings"_qs);
    ASSERT_TRUE(eventually([this] { return m_router->location() == u"/settings"; }));
    EXPECT_EQ(selectedSidebarItems(), QStringList{u"settings"_qs});

    goTo(u"/resumesx"_qs);
    goTo(u"/copilot"_qs);
    // The sidebar has no entry for this location, so none is selected. The bottom tabs treat it
    // differently and select the first one.
    EXPECT_EQ(selectedSidebarItems(), QStringList());
    // As home is not the selected entry here, the click does navigate.
    click(u"sidebarItem_home"_qs);
    ASSERT_TRUE(eventually([this] { return m_router->location() == u"/"; }));
    EXPECT_EQ(selectedSidebarItems(), QStringList{u"home"_qs});
}

// Unlike the sidebar, a bottom tab navigates even when it is the selected one.
TEST_F(HomeShellTest, BottomTabsGoToTheirPathEvenWhenSelected)
{
    show({390, 844});
    EXPECT_TRUE(selected(u"bottomTab_0"_qs));
    click(u"bottomTab_1"_qs);
    ASSERT_TRUE(eventually([this] { return m_router->location() == u"/resumes"; }));
    EXPECT_TRUE(selected(u"bottomTab_1"_qs));
    EXPECT_FALSE(selected(u"bottomTab_0"_qs));

    // Tapped again, the tab goes to its path again: the extra of the last visit is gone.
    goTo(u"/resumes"_qs, QVariantMap{{u"from"_qs, u"test"_qs}});
    click(u"bottomTab_1"_qs);
    // The location is /resumes before and after the tap, so it cannot show that the navigation
    // took place. The lost extra can.
    ASSERT_TRUE(eventually([this] { return !shownExtra().isValid(); }));

    click(u"bottomTab_2"_qs);
    ASSERT_TRUE(eventually([this] { return m_router->location() == u"/settings"; }));
    goTo(u"/copilot"_qs);
    EXPECT_TRUE(selected(u"bottomTab_0"_qs));
    const QStringList labels{textOf(u"bottomTabLabel"_qs)};
    EXPECT_EQ(labels.value(0), u"Home"_qs);
}

TEST_F(HomeShellTest, SidebarActionsStartTheCopilotFlows)
{
    show({1280, 832});
    // The interview entry does not navigate by itself: it offers the modes, and the option clicked
    // next opens the page.
    click(u"sidebarItem_interview"_qs);
    click(u"interviewModeOption_runHere"_qs);
    ASSERT_TRUE(eventually([this] { return m_router->location() == u"/copilot/interview/settings"; }));
    // Takes the interview settings off the stack, so the sidebar can be clicked again for the
    // second flow.
    closePushedPage();
    click(u"sidebarItem_writtenTest"_qs);
    ASSERT_TRUE(eventually([this] { return m_router->location() == u"/copilot/pc-relay"; }));
}

TEST_F(HomeShellTest, WebPagesOpenInTheBrowserOrSayTheyCouldNot)
{
    show({1280, 832});
    click(u"sidebarItem_help"_qs);
    click(u"sidebarItem_questionBank"_qs);
    // The launcher keeps the addresses in the order of the clicks, help first. The question bank's
    // address carries the app_shell parameter, and help has none.
    EXPECT_EQ(m_services.launcher.opened(),
              (QList<QUrl>{QUrl(u"https://www.vantoro.test/help"_qs),
                           QUrl(u"https://www.vantoro.test/interview-questions?app_shell=1"_qs)}));
    EXPECT_TRUE(toasts(true).isEmpty());

    // From here on the launcher turns down what it is asked to open, and the refusal has to reach
    // the user as an error toast. The check above makes sure no error was queued before.
    m_services.launcher.refuses = true;
    click(u"sidebarItem_help"_qs);
    EXPECT_EQ(toasts(true), QStringList{u"An error occurred, please try again later."_qs});
}

TEST_F(HomeShellTest, SidebarWithoutWrittenTestWhereThePlatformHasNone)
{
    AppPlatformFlags flags = AppPlatformFlags::phone();
    flags.writtenTestRole = WrittenTestPlatformRole::Unsupported;
    // The flags are a phone's but the window is 1280 wide, and the sidebar is still there: the
    // layout goes by the width, and the flags decide which entries it has.
    show({1280, 832}, u"en"_qs, flags);
    EXPECT_EQ(visible(u"sidebarItem_writtenTest"_qs), nullptr);
    EXPECT_NE(visible(u"sidebarItem_interview"_qs), nullptr);

    // Off the desktop the question bank opens in the app's own web page.
    click(u"sidebarItem_questionBank"_qs);
    // The web page lies over the shell, which makes two pages on the stack.
    ASSERT_TRUE(eventually([this] { return m_router->rootStack()->count() == 2; }));
    EXPECT_EQ(m_router->rootStack()->top()->name(), u"webPage"_qs);
    EXPECT_TRUE(m_services.launcher.opened().isEmpty());
}

TEST_F(HomeShellTest, FooterShowsTheMaskedPhoneOrADash)
{
    show({1280, 832});
    ASSERT_TRUE(eventually([this] { return textOf(u"sidebarUserLabel"_qs) == u"138****0000"; }));

    // The failing reply has to be queued before the resize, because the new footer may ask for the
    // profile as soon as it is made.
    m_services.api.service.enqueue("GET", "/api/user/profile", ServiceReply{.status = 500, .body = "down"});
    // The narrow layout has no sidebar, so its footer goes away, and widening the window again
    // builds a new one.
    m_window->resize({390, 844});
    m_window->resize({1280, 832});
    // A new footer loads again, and shows the dash when that fails.
    EXPECT_EQ(textOf(u"sidebarUserLabel"_qs), u"—"_qs);
    // The dash is shown both before the reply and after a failed one. Waiting for the request
    // count makes sure the last check comes after the new load has gone out.
    ASSERT_TRUE(eventually([this] { return m_services.api.service.requests().size() >= 4; }));
    m_window->settle();
    EXPECT_EQ(textOf(u"sidebarUserLabel"_qs), u"—"_qs);
}

TEST_F(HomeShellTest, OnlyAConfirmedLogoutSignsOut)
{
    show({1280, 832});
    // Opens the dialog from the user menu in the footer. It is run before each of the three ways
    // out: cancel, a tap outside and the confirmed logout.
    const auto openConfirmation = [this] {
        click(u"sidebarUserFooter"_qs);
        click(u"userMenuLogout"_qs);
        ASSERT_TRUE(dialogOpen(u"logoutConfirmDialog"_qs));
        EXPECT_EQ(textOf(u"logoutConfirmMessage"_qs), u"Are you sure you want to log out?"_qs);
    };

    openConfirmation();
    click(u"logoutConfirmCancel"_qs);
    EXPECT_FALSE(dialogOpen(u"logoutConfirmDialog"_qs));

    openConfirmation();
    // Clicks near the window's top left corner, away from the dialog. This has to count as a
    // cancel, with the user still signed in and the page unchanged.
    tapOutside();
    EXPECT_FALSE(dialogOpen(u"logoutConfirmDialog"_qs));
    EXPECT_TRUE(runTask(m_auth.isAuthenticated()));
    EXPECT_EQ(m_router->location(), u"/"_qs);

    openConfirmation();
    click(u"logoutConfirmLogout"_qs);
    // Leaving for the landing page is waited for first; the sign-in state is read once the
    // navigation is through.
    ASSERT_TRUE(eventually([this] { return m_router->location() == u"/landing"; }));
    EXPECT_FALSE(runTask(m_auth.isAuthenticated()));
}

} // namespace
} // namespace vantoro
