/*
 * Walks the home page with real key events in a wide and a narrow window, checking the order of
 * the Tab stops, that each stop shows its focus, and that Space opens the focused entry. A test
 * shows the page first, then names the expected stops; press sends each key to that window and
 * lets it settle before the focus is read.
 */
#include "support/printers.h"
#include "ui/home/home_ui_fixture.h"
#include "ui/keyboard_focus.h"

#include <QTest>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

class HomeKeyboardTest : public test::HomeUiFixture {
protected:
    void press(Qt::Key key)
    {
        QTest::keyClick(&m_window->window(), key);
        m_window->settle();
    }

    // Tabs once round the chain and back to its first stop; every stop shows the focus.
    void expectTabChain(const QStringList& chain)
    {
        // One Tab more than there are stops: seven stops take eight presses, and the eighth has to
        // land on the first again. That leaves the focus where the loop below starts.
        EXPECT_EQ(test::tabThrough(*m_window, chain, static_cast<int>(chain.size()) + 1), chain + chain.first(1));
        for (int stop = 0; stop < chain.size(); ++stop) {
            const QQuickItem* focused = m_window->window().activeFocusItem();
            ASSERT_NE(focused, nullptr);
            EXPECT_TRUE(test::showsFocus(*focused)) << test::focusedName(*m_window, chain).toStdString();
            press(Qt::Key_Tab);
        }
    }
};

TEST_F(HomeKeyboardTest, TabGoesDownTheSidebarThenThroughThePage)
{
    show({1280, 832});
    expectTabChain({u"sidebarItem_home"_qs, u"sidebarItem_materials"_qs, u"sidebarItem_interview"_qs,
                    u"sidebarItem_writtenTest"_qs, u"sidebarItem_jdAnalysis"_qs, u"sidebarItem_questionBank"_qs,
                    u"sidebarItem_settings"_qs, u"sidebarItem_help"_qs, u"sidebarUserFooter"_qs,
                    u"homeStartInterview"_qs});
}

TEST_F(HomeKeyboardTest, TabGoesThroughThePageThenTheBottomTabs)
{
    show({390, 844});
    expectTabChain({u"homeStartInterview"_qs, u"homeToolJdAnalysis"_qs, u"homeToolWrittenTest"_qs,
                    u"homeToolQuestionBank"_qs, u"bottomTab_0"_qs, u"bottomTab_1"_qs, u"bottomTab_2"_qs});
}

TEST_F(HomeKeyboardTest, SpaceOnAFocusedSidebarEntryOpensItsPage)
{
    show({1280, 832});
    const QStringList chain{u"sidebarItem_settings"_qs};
    // The limit of 20 presses makes an entry that Tab can't reach fail the assertion below instead
    // of looping for ever.
    for (int presses = 0; presses < 20 && test::focusedName(*m_window, chain) != chain.first(); ++presses)
        press(Qt::Key_Tab);
    ASSERT_EQ(test::focusedName(*m_window, chain), chain.first());
    press(Qt::Key_Space);
    EXPECT_TRUE(eventually([this] { return m_router->location() == u"/settings"; }));
}

} // namespace
} // namespace vantoro
