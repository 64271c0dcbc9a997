/*
 * Tests consent and the Start buttons of the landing page through its state object, with a router
 * but no window. The narrow and the wide layout have their own setter and Start handler: without
 * consent the narrow one asks in a sheet and the wide one shows a reminder. Once consent is given,
 * either puts sign-in on top of the landing page and passes the consent along. The tests follow
 * this through the router's path and stack and the state's signals.
 */
#include "support/printers.h"
#include "ui/auth/login/view_models/login_screen_state.h"
#include "ui/auth/sign_in_fixture.h"
#include "ui/landing/landing_screen_state.h"
#include "ui/web_view/webview_screen_model.h"

#include <QSignalSpy>

namespace vantoro {
namespace {

// The landing page's consent and Start, without a window.
class LandingScreenStateTest : public test::SignInFixture {
protected:
    // The router has to be running before a test can ask for the page it shows.
    LandingScreenStateTest() { m_router.start(); }

    // Looks the state up on every call, so after navigation a test gets the page shown now and not
    // an earlier one.
    LandingScreenState& landing()
    {
        auto* state = shown<LandingScreenState>();
        EXPECT_NE(state, nullptr);
        return *state;
    }

    // Sign-in opened above the landing page, with the box ticked.
    void expectSignInAboveLanding()
    {
        EXPECT_EQ(m_router.path(), u"/login"_qs);
        // Two pages mean that sign-in was put on top and the landing page is still there to go
        // back to.
        EXPECT_EQ(m_router.rootStack()->count(), 2);
        // Consent travels as extra data of the sign-in page, which ticks its own box from it.
        EXPECT_EQ(m_router.currentPage()->state()->extra, QVariant(QVariantMap{{u"agreementAccepted"_qs, true}}));
        ASSERT_NE(shown<LoginScreenState>(), nullptr);
        EXPECT_TRUE(shown<LoginScreenState>()->agreementChecked());
    }
};

TEST_F(LandingScreenStateTest, ATickedBoxLetsEitherStartOpenSignInAtOnce)
{
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide" : "narrow");
        // Leaves the sign-in page that the previous round opened, so both rounds start from the
        // landing page.
        m_router.go(u"/landing"_qs);
        ASSERT_EQ(m_router.path(), u"/landing"_qs);
        // Nothing has ticked the box here: it is already ticked when the page opens.
        EXPECT_TRUE(landing().accepted());
        if (wide)
            landing().handleExpandedStartButton();
        else
            landing().handleStartButton();
        expectSignInAboveLanding();
    }
}

TEST_F(LandingScreenStateTest, NarrowStartWithoutConsentAsksInTheSheet)
{
    LandingScreenState& state = landing();
    QSignalSpy sheetOpened(&state, &LandingScreenState::agreementSheetRequested);
    QSignalSpy sheetClosed(&state, &LandingScreenState::agreementSheetCloseRequested);
    state.setNarrowAccepted(false);
    state.handleStartButton();
    // Start only asks for the sheet and does not navigate; the path is still the landing page.
    EXPECT_EQ(sheetOpened.count(), 1);
    EXPECT_EQ(m_router.path(), u"/landing"_qs);

    state.closeAgreementModal();
    EXPECT_EQ(sheetClosed.count(), 1);
    EXPECT_FALSE(state.accepted());

    state.handleStartButton();
    // Confirming does three things at once: it closes the sheet, ticks the box and opens sign-in.
    // The close count is 2 because the earlier dismissal counts too.
    state.handleAgreementConfirm();
    EXPECT_EQ(sheetClosed.count(), 2);
    EXPECT_TRUE(state.accepted());
    EXPECT_FALSE(state.reminderDue());
    expectSignInAboveLanding();

    // Back from sign-in, the box is as it was left.
    m_router.pop();
    EXPECT_TRUE(landing().accepted());
}

TEST_F(LandingScreenStateTest, WideStartWithoutConsentShowsTheReminderUntilTheBoxIsTicked)
{
    LandingScreenState& state = landing();
    state.setExpandedAccepted(false);
    // Clearing the box alone does not call for the reminder; it takes a Start without consent.
    EXPECT_FALSE(state.reminderDue());
    state.handleExpandedStartButton();
    EXPECT_TRUE(state.reminderDue());
    EXPECT_EQ(m_router.path(), u"/landing"_qs);

    // The narrow box leaves the reminder; widened again, it shows beside a ticked box.
    state.setNarrowAccepted(true);
    EXPECT_TRUE(state.reminderDue());
    state.setExpandedAccepted(false);
    EXPECT_TRUE(state.reminderDue());
    // Ticking the wide box ends the reminder. Clearing the box again does not bring it back until
    // the next Start.
    state.setExpandedAccepted(true);
    EXPECT_FALSE(state.reminderDue());
    state.setExpandedAccepted(false);
    EXPECT_FALSE(state.reminderDue());

    state.setExpandedAccepted(true);
    state.handleExpandedStartButton();
    expectSignInAboveLanding();
}

TEST_F(LandingScreenStateTest, TheDocumentsOpenAboveTheLandingPage)
{
    const struct {
        void (LandingScreenState::*open)();
        const char* title;
        const char* address;
    } documents[] = {
        {&LandingScreenState::openTerms, "《用户协议》", "https://www.vantoro.test/agreement"},
        {&LandingScreenState::openPrivacy, "《隐私政策》", "https://www.vantoro.test/agreement_privacy"},
    };
    for (const auto& document : documents) {
        SCOPED_TRACE(document.title);
        (landing().*document.open)();
        // The landing page is at position 0, so the document just opened is at 1.
        const auto* page = qobject_cast<const WebViewScreenModel*>(m_router.rootStack()->page(1)->viewModel());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->title(), QString::fromUtf8(document.title));
        EXPECT_EQ(page->address(), QUrl(QString::fromUtf8(document.address)));
        // Returns to the landing page, so the next document is again found at position 1.
        m_router.pop();
        EXPECT_EQ(m_router.rootStack()->count(), 1);
    }
}

} // namespace
} // namespace vantoro
