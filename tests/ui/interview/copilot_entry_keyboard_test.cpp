/*
 * Walks the copilot page and its mode dialog with key presses sent to the window, checking where
 * the focus lands and what the keys set off. A test shows the page, tabs to a known control, and
 * from there follows the chain or presses a key.
 */
#include "support/printers.h"
#include "ui/home/home_ui_fixture.h"
#include "ui/keyboard_focus.h"

#include <QTest>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

class CopilotEntryKeyboardTest : public test::HomeUiFixture {
protected:
    void showCopilot(QSize size, AppPlatformFlags flags)
    {
        show(size, u"en"_qs, flags);
        m_router->go(u"/copilot"_qs);
        ASSERT_TRUE(eventually([this] { return visible(u"copilotMainScreen"_qs) != nullptr; }));
    }

    void press(Qt::Key key)
    {
        QTest::keyClick(&m_window->window(), key);
        m_window->settle();
    }

    // Tabs until a control of `chain` takes the focus; says whether one did.
    bool tabTo(const QStringList& chain)
    {
        // Looks before each press, so a control that already has the focus counts without a Tab.
        // The limit of twenty turns an unreachable control into `false` instead of an endless
        // loop.
        for (int presses = 0; presses < 20; ++presses) {
            if (chain.contains(test::focusedName(*m_window, chain)))
                return true;
            press(Qt::Key_Tab);
        }
        return false;
    }

    // Tabs once round the chain from its first stop; every stop shows the focus.
    void expectTabChain(const QStringList& chain)
    {
        // Starts from the first stop wherever the focus was before. From then on one Tab must lead
        // to exactly the next name, so an unlisted control between two stops fails the check.
        ASSERT_TRUE(tabTo(chain.first(1)));
        for (const QString& stop : chain) {
            EXPECT_EQ(test::focusedName(*m_window, chain), stop);
            const QQuickItem* focused = m_window->window().activeFocusItem();
            ASSERT_NE(focused, nullptr);
            EXPECT_TRUE(test::showsFocus(*focused)) << stop.toStdString();
            press(Qt::Key_Tab);
        }
        // The Tab pressed on the last stop has to wrap round: in a chain of three, the third press
        // leads back to the first name.
        EXPECT_EQ(test::focusedName(*m_window, chain), chain.first());
    }
};

TEST_F(CopilotEntryKeyboardTest, TabGoesThroughTheFeatureAndTheDownloadsThenTheBottomTabs)
{
    showCopilot({390, 844}, AppPlatformFlags::phone());
    expectTabChain({u"copilotFeatureEntry"_qs, u"downloadMac"_qs, u"downloadWindows"_qs, u"bottomTab_0"_qs,
                    u"bottomTab_1"_qs, u"bottomTab_2"_qs});
}

TEST_F(CopilotEntryKeyboardTest, TheModeDialogIsChosenWithTheKeyboard)
{
    showCopilot({1280, 832}, AppPlatformFlags::desktop());
    ASSERT_TRUE(tabTo({u"copilotFeatureEntry"_qs}));
    press(Qt::Key_Space);
    ASSERT_TRUE(dialogOpen(u"interviewModeDialog"_qs));
    expectTabChain(
        {u"interviewModeOption_runHere"_qs, u"interviewModeOption_forwardToPhone"_qs, u"interviewModeBack"_qs});

    // Esc closes it without a choice; the focus goes back to the entry.
    press(Qt::Key_Escape);
    // The second half relies on this: with the focus back on the entry, Space opens the dialog
    // again without any tabbing.
    EXPECT_FALSE(dialogOpen(u"interviewModeDialog"_qs));
    EXPECT_EQ(test::focusedName(*m_window, {u"copilotFeatureEntry"_qs}), u"copilotFeatureEntry"_qs);
    EXPECT_EQ(m_router->rootStack()->count(), 1);

    press(Qt::Key_Space);
    ASSERT_TRUE(dialogOpen(u"interviewModeDialog"_qs));
    ASSERT_TRUE(tabTo({u"interviewModeOption_runHere"_qs}));
    press(Qt::Key_Space);
    // The page is pushed some time after the key press, so its location is waited for.
    EXPECT_TRUE(eventually([this] { return m_router->location() == u"/copilot/interview/settings"; }));
}

} // namespace
} // namespace vantoro
