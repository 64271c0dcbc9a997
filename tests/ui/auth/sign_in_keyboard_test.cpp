/*
 * Sends key presses to the sign-in pages in a window and checks where the focus and the route end
 * up. The suite runs each test at the wide and the compact size, so the expectations have to hold
 * in both layouts. A test enters from the landing page through openSignIn, which creates the
 * window once and reuses it, and the key helpers let the window settle before anything is checked.
 */
#include "ui/auth/sign_in_fixture.h"
#include "ui/keyboard_focus.h"

#include <QTest>

namespace vantoro {
namespace {

using test::kCompact;
using test::kWide;

// The sign-in pages driven by the keyboard alone, in a window of the size given.
class SignInKeyboardTest : public test::SignInFixture, public testing::WithParamInterface<QSize> {
protected:
    // Start on the landing page puts the sign-in page over it.
    void openSignIn()
    {
        // A test may come here several times. The router is started and the window made on the
        // first visit; later visits must already be back on the landing page.
        if (!m_window) {
            m_router.start();
            show(GetParam(), u"en"_qs);
        }
        ASSERT_EQ(m_router.path(), u"/landing"_qs);
        click(u"landingStartButton"_qs);
        ASSERT_EQ(m_router.path(), u"/login"_qs);
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&m_window->window(), key, modifiers);
        m_window->settle();
    }

    // A missing or hidden item reads as an empty string, the same as an item without text.
    [[nodiscard]] QString textOf(const QString& objectName) const
    {
        const QQuickItem* item = visible(objectName);
        return item ? item->property("text").toString() : QString();
    }

    // Characters go through Latin-1, so use this for plain keys such as digits and not for other
    // scripts.
    void type(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(&m_window->window(), c.toLatin1());
        m_window->settle();
    }
};

TEST_P(SignInKeyboardTest, TabVisitsEveryControlOfTheSignInPageInReadingOrder)
{
    openSignIn();
    click(u"phoneField"_qs);
    // A complete number enables the get-code button; a disabled button would take no focus and
    // drop out of the chain.
    type(u"13800138000"_qs);
    // From the phone box on, once round and back to it, with a stop at each of the consent's
    // two links; each stop shows that it has the focus.
    const QStringList chain{u"expandedAgreementBox"_qs,
                            u"expandedAgreementText"_qs,
                            u"expandedAgreementText"_qs,
                            u"getCodeButton"_qs,
                            u"globalAppBarBack"_qs,
                            u"countryCodeButton"_qs,
                            u"phoneField"_qs};
    for (const QString& stop : chain) {
        press(Qt::Key_Tab);
        // Stops at the first wrong item, since each later stop would then be off by one as well.
        ASSERT_EQ(test::focusedName(*m_window, chain), stop);
        EXPECT_TRUE(test::showsFocus(*m_window->window().activeFocusItem())) << stop.toStdString();
    }
    // Shift+Tab goes the other way.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    // The walk ended on phoneField, so one step back is the stop before it in the chain.
    EXPECT_EQ(test::focusedName(*m_window, chain), u"countryCodeButton"_qs);
}

TEST_P(SignInKeyboardTest, BackKeysLeaveTheSignInPageButATextBoxKeepsItsBackspace)
{
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool fromTheTextBox;
        bool goesBack;
    };
    const std::vector<Case> cases{
        {"Esc", Qt::Key_Escape, Qt::NoModifier, true, true},
        {"Alt+Left", Qt::Key_Left, Qt::AltModifier, true, true},
        {"Backspace away from the text box", Qt::Key_Backspace, Qt::NoModifier, false, true},
        {"Backspace in the text box", Qt::Key_Backspace, Qt::NoModifier, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openSignIn();
        click(u"phoneField"_qs);
        type(u"138"_qs);
        // Moves the focus out of the phone box, so that Backspace is free to act as a back key.
        if (!c.fromTheTextBox)
            press(Qt::Key_Tab);
        press(c.key, c.modifiers);
        ASSERT_TRUE(test::eventually([&] { return m_router.path() == (c.goesBack ? u"/landing" : u"/login"); }));
        if (!c.goesBack) {
            // Backspace took one digit, 138 to 13, and the page stayed. Esc then leaves it,
            // because the next case has to start from the landing page.
            EXPECT_EQ(textOf(u"phoneField"_qs), u"13"_qs);
            press(Qt::Key_Escape);
        }
        ASSERT_TRUE(test::eventually([&] { return m_router.path() == u"/landing"; }));
    }
}

TEST_P(SignInKeyboardTest, EscClosesTheCountryPickerBeforeItLeavesThePage)
{
    openSignIn();
    click(u"countryCodeButton"_qs);
    // The picker has to be up before Esc is pressed, or the key would go to the page beneath.
    ASSERT_TRUE(test::eventually([&] { return visible(u"countryCodeSearch"_qs) != nullptr; }));
    press(Qt::Key_Escape);
    // Likewise it has to be gone before the second Esc, which is meant for the page.
    EXPECT_TRUE(test::eventually([&] { return visible(u"countryCodeSearch"_qs) == nullptr; }));
    EXPECT_EQ(m_router.path(), u"/login"_qs);
    press(Qt::Key_Escape);
    EXPECT_TRUE(test::eventually([&] { return m_router.path() == u"/landing"; }));
}

INSTANTIATE_TEST_SUITE_P(Sizes, SignInKeyboardTest, testing::Values(kWide, kCompact),
                         [](const testing::TestParamInfo<QSize>& size) {
                             // 1280 gives "wide" and 390 gives "compact". GoogleTest needs
                             // distinct names, so another size on the same side of 700 would need
                             // a name of its own.
                             return size.param.width() < 700 ? "compact" : "wide";
                         });

} // namespace
} // namespace vantoro
