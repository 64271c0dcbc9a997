/*
 * Renders the landing page, the login page and the code page for each entry of a shot table and
 * checks the resulting pictures. A test takes one Shot; showScene() starts the router, shows the
 * window and drives the pages by clicks or through LoginScreenState until the named scene stands.
 * The window is then checked and its picture handed to keep(). Pages fade and slide in, so the
 * helpers wait for an end state or let the window settle before they return; a picture taken
 * sooner would catch a half-finished page.
 */
#include "ui/auth/login/view_models/login_screen_state.h"
#include "ui/auth/login/view_models/sms_login_view_model.h"
#include "ui/auth/sign_in_fixture.h"
#include "ui/landing/landing_screen_state.h"
#include "ui/shots.h"
#include "ui/shot_checks.h"

#include <QVariantMap>

#include <ostream>

namespace vantoro {
namespace {

using test::Shot;
using test::shotName;

// Renders every landing and sign-in page in each state worth seeing; with VANTORO_UI_SHOTS
// set, the pictures are kept there.
class SignInShotsTest : public test::SignInFixture, public testing::WithParamInterface<Shot> {
protected:
    // Windows narrower than 700 count as compact: 699 does, 700 does not. The two layouts use
    // different object names, so the helpers ask this before looking items up.
    [[nodiscard]] bool compact() const { return GetParam().size.width() < 700; }

    // The landing page after Start with the box unticked.
    void askForConsent()
    {
        auto* landing = shown<LandingScreenState>();
        ASSERT_NE(landing, nullptr);
        // The box starts out ticked, so one click clears it. On a page that starts unticked this
        // click would tick it, and the check on accepted() below would stop the helper.
        click(compact() ? u"agreementLineBox"_qs : u"expandedAgreementBox"_qs);
        ASSERT_FALSE(landing->accepted());
        click(u"landingStartButton"_qs);
        if (compact()) {
            // The card moves into place, so the wait lasts until its lower edge is at least 16
            // above the window's: in a window 800 high, y plus height must have come down to 784.
            QQuickItem* card = visible(u"agreementModalCard"_qs);
            ASSERT_NE(card, nullptr);
            ASSERT_TRUE(
                test::eventually([&] { return card->y() + card->height() <= m_window->window().height() - 16; }));
        } else {
            waitForReminder();
        }
    }

    // The consent reminder has faded in.
    void waitForReminder()
    {
        QQuickItem* reminder = visible(u"landing-agreement-error"_qs);
        ASSERT_NE(reminder, nullptr);
        ASSERT_TRUE(test::eventually([&] { return reminder->opacity() == 1.0; }));
    }

    // The landing page's voices and figures.
    void scrollToTheEnd()
    {
        QQuickItem* scroller = visible(compact() ? u"narrowLandingScroller"_qs : u"expandedLandingScroller"_qs);
        ASSERT_NE(scroller, nullptr);
        // The largest contentY that still fills the view: content 2000 high in a scroller of 800
        // gives 1200. Zero or less would mean the page fits and there is no end to scroll to.
        const qreal end = scroller->property("contentHeight").toReal() - scroller->height();
        ASSERT_GT(end, 0);
        scroller->setProperty("contentY", end);
        m_window->settle();
    }

    // A seven-digit number and no consent, submitted.
    void showMistakes()
    {
        auto* login = shown<LoginScreenState>();
        ASSERT_NE(login, nullptr);
        login->editPhone(u"1380013"_qs);
        login->setAgreementChecked(false);
        // The number is complete when it is submitted and just the consent is missing, so the
        // reminder appears. The short number is put back afterwards, which leaves both mistakes in
        // one picture.
        login->editPhone(u"13800138000"_qs);
        login->submitPhone(compact());
        login->editPhone(u"1380013"_qs);
        waitForReminder();
    }

    // A code went out: the inline step of wide windows, the code page of compact ones.
    void sendCode()
    {
        auto* login = shown<LoginScreenState>();
        ASSERT_NE(login, nullptr);
        login->editPhone(u"13800138000"_qs);
        login->submitPhone(compact());
        // Compact windows go to a page of their own, wide ones stay on the login page and set
        // codeSent(), so either one ends the wait.
        ASSERT_TRUE(test::eventually([&] { return m_router.path() == u"/login/code" || login->codeSent(); }));
        m_local.clock.advance(std::chrono::seconds(3));
        if (!compact()) {
            QQuickItem* step = visible(u"expandedCodeStep"_qs);
            ASSERT_NE(step, nullptr);
            ASSERT_TRUE(test::eventually([&] { return step->opacity() == 1.0; }));
        }
        m_window->settle();
    }

    // The code page in a wide window, as after widening a compact one.
    void showWideCodePage()
    {
        auto* login = shown<LoginScreenState>();
        ASSERT_NE(login, nullptr);
        // The code page gets the login page's own view model, so both pages share one sign-in
        // state.
        m_pushed.emplace(
            m_router.pushLocation(u"/login/code"_qs,
                                  QVariantMap{{u"phoneNumber"_qs, u"+8613800138000"_qs},
                                              {u"smsLoginViewModel"_qs, QVariant::fromValue(login->viewModel())}}));
        m_window->settle();
    }

    void showScene(const Shot& shot)
    {
        m_router.start();
        show(shot.size, shot.language);
        // The prefix covers the three landing scenes; plain "landing" needs no further step. Other
        // names start from the login page.
        if (shot.scene.startsWith(u"landing")) {
            ASSERT_EQ(m_router.path(), u"/landing"_qs);
            if (shot.scene == u"landing-consent")
                askForConsent();
            else if (shot.scene == u"landing-end")
                scrollToTheEnd();
        } else {
            // Over the landing page, as its Start opens it.
            click(u"landingStartButton"_qs);
            ASSERT_EQ(m_router.path(), u"/login"_qs);
            m_window->settle();
            if (shot.scene == u"login-mistakes")
                showMistakes();
            else if (shot.scene == u"login-code")
                sendCode();
            else if (shot.scene == u"code-page")
                showWideCodePage();
        }
    }

    // With VANTORO_UI_SHOTS set, the picture is kept there.
    void keep(const QImage& image, const QString& suffix = {}) const
    {
        // The suffix keeps the two tests apart: both run for the same Shot and would otherwise
        // write the same file name.
        test::keepPicture(image, u"signin-"_qs + test::shotFileName(GetParam()) + suffix);
    }

    // The task of the pushed code page, kept so that it outlives showWideCodePage(). Nothing
    // awaits it, and it stays empty in the other scenes.
    std::optional<QCoro::Task<QVariant>> m_pushed;
};

TEST_P(SignInShotsTest, RendersWithoutQmlWarnings)
{
    const Shot shot = GetParam();
    showScene(shot);
    keep(test::expectCleanShot(*m_window, shot.size));
}

TEST_P(SignInShotsTest, EveryTextGrowsWithTheFontScale)
{
    showScene(GetParam());
    keep(test::expectTextsGrowWithFontScale(*m_window), u"-scale1.5"_qs);
}


// The names must match those showScene() compares with. A name it does not know, and that does not
// start with "landing", would silently give the plain login page.
std::vector<Shot> allShots()
{
    return test::everyShotOf({u"landing"_qs, u"landing-end"_qs, u"landing-consent"_qs, u"login"_qs, u"login-mistakes"_qs, u"login-code"_qs, u"code-page"_qs});
}

INSTANTIATE_TEST_SUITE_P(Shots, SignInShotsTest, testing::ValuesIn(allShots()), shotName);

} // namespace
} // namespace vantoro
