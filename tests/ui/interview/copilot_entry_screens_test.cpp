/*
 * Shows the copilot page, the home and the unavailable screen in a window and works them by
 * clicks, looking items up by object name. Texts, layout and the dialog are read from the items on
 * show, while the router tells which page a click led to. Several tests resize one window or
 * switch its language between rounds instead of starting again, so they also cover the change
 * itself. Tests that use the app window end by requiring that it gathered no QML warnings, except
 * the one that starts from the home.
 */
#include "platform/pc_relay/pc_relay_purpose.h"
#include "ui/core/navigation/interview_route_extra.h"
#include "ui/home/home_ui_fixture.h"
#include "ui/interview/copilot_entry_actions_impl.h"
#include "ui/shots.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// The copilot's entry screens among the app's pages in an offscreen window, signed in, with
// the mode dialog drawn over the window.
class CopilotEntryScreensTest : public test::HomeUiFixture {
protected:
    void showCopilot(QSize size, const QString& language = u"en"_qs,
                     AppPlatformFlags flags = AppPlatformFlags::desktop())
    {
        show(size, language, flags);
        m_router->go(u"/copilot"_qs);
        ASSERT_TRUE(eventually([this] { return visible(u"copilotMainScreen"_qs) != nullptr; }));
    }

    // Waits for the page opened over the shell.
    [[nodiscard]] const RoutePage* pushedPage()
    {
        // A timeout only records a failure, since a function with a result cannot use a fatal
        // assertion. The caller then gets the page that is current, and its location check fails
        // as well.
        EXPECT_TRUE(eventually([this] { return m_router->rootStack()->count() == 2; }));
        return m_router->currentPage();
    }

    [[nodiscard]] QString optionDescription(const QString& name)
    {
        QQuickItem* option = visible(u"interviewModeOption_"_qs + name);
        // An option that is not on show gives an empty text, which fails the comparison without
        // touching a null item.
        return option ? option->property("subtitle").toString() : QString();
    }
};

TEST_F(CopilotEntryScreensTest, BarBelow700ExpandedViewFrom980NoDownloadOnTheDesktop)
{
    // Each limit is tried on both sides. At 699 the bar is there and at 700 it is gone, with the
    // compact view in both; that view still holds at 979 and gives way at 980.
    const struct {
        int width;
        bool appBar;
        const char* view;
    } cases[] = {
        {390, true, "copilotMainCompactView"},   {699, true, "copilotMainCompactView"},
        {700, false, "copilotMainCompactView"},  {979, false, "copilotMainCompactView"},
        {980, false, "copilotMainExpandedView"}, {1280, false, "copilotMainExpandedView"},
    };
    showCopilot({1280, 832});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        // The page stays open across all the widths, so bar and view have to follow the window
        // while it is in use.
        m_window->resize({c.width, 832});
        EXPECT_EQ(visible(u"copilotAppBar"_qs) != nullptr, c.appBar);
        EXPECT_NE(visible(QString::fromLatin1(c.view)), nullptr);
        EXPECT_EQ(visible(u"copilotClientDownloadPanel"_qs), nullptr);
        // The header title belongs to the expanded view, not to the missing bar: from 700 to 979
        // neither is shown. Making one side a `std::string` compares the characters, not the
        // pointers.
        EXPECT_EQ(visible(u"screenHeaderTitle"_qs) != nullptr, c.view == std::string("copilotMainExpandedView"));
    }
    EXPECT_TRUE(m_window->warnings().isEmpty()) << m_window->warnings().join(u'\n').toStdString();
}

TEST_F(CopilotEntryScreensTest, OffTheDesktopBothViewsOfferTheDownloadPage)
{
    showCopilot({390, 844}, u"zh"_qs, AppPlatformFlags::phone());
    const QUrl page(u"https://www.vantoro.test/download"_qs);
    QList<QUrl> opened;
    // One width for each view, 390 for the compact and 1280 for the expanded one.
    for (const int width : {390, 1280}) {
        SCOPED_TRACE(width);
        m_window->resize({width, 844});
        EXPECT_EQ(textOf(u"copilotDownloadTitle"_qs), u"电脑客户端"_qs);
        EXPECT_EQ(textOf(u"copilotDownloadMessage"_qs), u"下载客户端以使用高级模式"_qs);
        EXPECT_EQ(visible(u"copilotDownloadDivider"_qs) != nullptr, width >= 980);
        click(u"downloadMac"_qs);
        click(u"downloadWindows"_qs);
        // The launcher keeps what it opened in earlier rounds, so the expected list grows with it:
        // two addresses after the first width, four after the second. Both buttons lead to the
        // same page.
        opened << page << page;
        EXPECT_EQ(m_services.launcher.opened(), opened);
    }
    EXPECT_TRUE(m_window->warnings().isEmpty()) << m_window->warnings().join(u'\n').toStdString();
}

TEST_F(CopilotEntryScreensTest, TheFeatureEntryAsksWhereTheInterviewRuns)
{
    showCopilot({390, 844});
    for (const int width : {390, 1280}) {
        SCOPED_TRACE(width);
        m_window->resize({width, 844});
        EXPECT_EQ(textOf(u"copilotFeatureTitle"_qs), u"Interview Copilot"_qs);
        click(u"copilotFeatureEntry"_qs);
        ASSERT_TRUE(dialogOpen(u"interviewModeDialog"_qs));
        EXPECT_EQ(textOf(u"adaptiveAppDialogTitle"_qs), u"选择面试方式"_qs);

        // "Back" only closes.
        EXPECT_EQ(textOf(u"interviewModeBack"_qs), u"Back"_qs);
        click(u"interviewModeBack"_qs);
        EXPECT_FALSE(dialogOpen(u"interviewModeDialog"_qs));
        // Opening the dialog a second time shows that closing it with "Back" left the entry
        // usable.
        click(u"copilotFeatureEntry"_qs);
        click(u"interviewModeOption_forwardToPhone"_qs);
        const RoutePage* relay = pushedPage();
        ASSERT_NE(relay, nullptr);
        EXPECT_EQ(relay->state()->location, u"/copilot/pc-relay"_qs);
        EXPECT_EQ(relay->state()->extra.value<PcRelayPurpose>(), PcRelayPurpose::interview);
        // Back on the copilot page, nothing else was opened.
        m_router->pop();
        ASSERT_TRUE(eventually([this] { return m_router->rootStack()->count() == 1; }));
        // The pop must uncover the copilot page, not the home, so the next width can click the
        // same entry again.
        EXPECT_EQ(m_router->location(), u"/copilot"_qs);
    }
    EXPECT_TRUE(m_window->warnings().isEmpty()) << m_window->warnings().join(u'\n').toStdString();
}

TEST_F(CopilotEntryScreensTest, TheHomeStartsAnInterviewOnThisComputerThroughTheDialog)
{
    show({1280, 832});
    click(u"homeStartInterview"_qs);
    ASSERT_TRUE(dialogOpen(u"interviewModeDialog"_qs));
    EXPECT_EQ(optionDescription(u"runHere"_qs), u"用这台电脑采集系统声音和麦克风，直接在电脑上进行面试。"_qs);
    // A tap beside the dialog ends it like "Back": no choice is made and the stack keeps its
    // single entry.
    tapOutside();
    EXPECT_FALSE(dialogOpen(u"interviewModeDialog"_qs));
    EXPECT_EQ(m_router->rootStack()->count(), 1);

    click(u"homeStartInterview"_qs);
    click(u"interviewModeOption_runHere"_qs);
    EXPECT_FALSE(dialogOpen(u"interviewModeDialog"_qs));
    const RoutePage* settings = pushedPage();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->state()->location, u"/copilot/interview/settings"_qs);
    // The home hands over neither a job description nor a resume, so both pending fields must be
    // empty.
    EXPECT_EQ(settings->state()->extra.value<InterviewSettingsRouteExtra>(),
              InterviewSettingsRouteExtra{.interviewMode = InterviewCopilotSessionMode::doubleStream});
}

TEST_F(CopilotEntryScreensTest, TheDialogShowsTheJobDescriptionNoticeInTheAppsLanguage)
{
    const QString forward = u"这台电脑作为转发服务，把系统声音和麦克风转发到手机上进行面试。"_qs;
    show({390, 844}, u"zh"_qs);
    // Called directly, because the test has to supply the job description itself. The fixture's
    // own presenter is used, so the dialog is still drawn in the window and can be read and
    // clicked.
    CopilotEntryActionsImpl actions(*m_router, *m_presenter, *m_platform);
    const struct {
        const char* language;
        const char* notice;
        const char* back;
    } languages[] = {
        {"zh", "转发到手机不会带入 JD", "返回"},
        {"en", "Transfer to phone will not carry this JD", "Back"},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.language);
        // The language changes in the running window, before the dialog opens. The window began in
        // Chinese, so the second round is the real switch.
        ASSERT_TRUE(m_texts.apply(AppLocale::parse(QString::fromLatin1(language.language)), m_window->engine()));
        actions.startInterview(InterviewJdAttachment{.attemptId = 9, .title = u"PM"_qs});
        ASSERT_TRUE(eventually([this] { return dialogOpen(u"interviewModeDialog"_qs); }));
        // On the computer the description stays Chinese under both languages; only the notice
        // after it is translated.
        EXPECT_EQ(optionDescription(u"forwardToPhone"_qs), forward + QString::fromUtf8(language.notice));
        EXPECT_EQ(textOf(u"interviewModeBack"_qs), QString::fromUtf8(language.back));
        click(u"interviewModeBack"_qs);
        EXPECT_FALSE(dialogOpen(u"interviewModeDialog"_qs));
    }
    EXPECT_TRUE(m_window->warnings().isEmpty()) << m_window->warnings().join(u'\n').toStdString();
}

TEST_F(CopilotEntryScreensTest, TheUnavailableScreenStartsOverAtHome)
{
    show({390, 844}, u"zh"_qs);
    // The screen offers two ways out, its own button and the arrow of the app bar, and both must
    // end at the home.
    for (const QString& way : {u"copilotUnavailableHome"_qs, u"globalAppBarBack"_qs}) {
        SCOPED_TRACE(way.toStdString());
        // The task of the push is kept in a variable for the whole round, while its page is open
        // and then left.
        auto pushed = m_router->pushLocation(u"/copilot/written-test/unavailable"_qs);
        ASSERT_TRUE(eventually([this] { return visible(u"copilot-unavailable-screen"_qs) != nullptr; }));
        EXPECT_EQ(textOf(u"copilotUnavailableTitle"_qs), u"此功能暂不可用"_qs);
        EXPECT_EQ(textOf(u"copilotUnavailableMessage"_qs), u"当前平台或版本暂不支持这项功能，请返回首页。"_qs);
        EXPECT_EQ(textOf(u"copilotUnavailableHome"_qs), u"主页"_qs);
        click(way);
        ASSERT_TRUE(eventually([this] { return m_router->location() == u"/"; }));
        // The stack starts over, so going back cannot return to the page.
        EXPECT_EQ(m_router->rootStack()->count(), 1);
        EXPECT_FALSE(m_router->canPop());
    }
    EXPECT_TRUE(m_window->warnings().isEmpty()) << m_window->warnings().join(u'\n').toStdString();
}

TEST(TipsSectionTest, ShowsEachTipInOrder)
{
    test::QmlWindow window({390, 844});
    // Loaded alone, without router or services. The section starts at 15 and is 360 wide, which
    // leaves another 15 on the right of the 390 wide window.
    QQuickItem* tips = window.load(
        uR"(Item { TipsSection { x: 15; y: 15; width: 360; title: "Tips"; tips: ["First", "Second, longer"] } })"_qs);
    ASSERT_NE(tips, nullptr);
    window.settle();
    EXPECT_EQ(window.find<QQuickItem>(u"tipsSectionTitle"_qs)->property("text"), QVariant(u"Tips"_qs));
    QStringList shown;
    for (QQuickItem* tip : window.findAll(u"tipsSectionTip"_qs))
        shown.append(tip->property("text").toString());
    // Comparing whole lists checks the number of tips and their order along with the texts.
    EXPECT_EQ(shown, (QStringList{u"First"_qs, u"Second, longer"_qs}));
    test::keepPicture(window.grab(), u"tips-section"_qs);
    EXPECT_TRUE(window.warnings().isEmpty()) << window.warnings().join(u'\n').toStdString();
}

} // namespace
} // namespace vantoro
