/*
 * Tests the page where the SMS code is entered: the wait before a new code, the way back to the
 * phone page, and signing in. The page is reached either through the phone page, whose view model
 * sent the first code, or directly with a view model owned by the test. Requests go to a fake
 * service whose next reply can be queued, and time runs on a virtual clock. Replies arrive
 * asynchronously, so outcomes are awaited with eventually() before the next step.
 */
#include "support/printers.h"
#include "ui/auth/login/view_models/code_countdown.h"
#include "ui/auth/login/view_models/login_code_screen_state.h"
#include "ui/auth/login/view_models/login_screen_state.h"
#include "ui/auth/login/view_models/sms_login_view_model.h"
#include "ui/auth/sign_in_fixture.h"

#include <QVariantMap>

namespace vantoro {
namespace {

using namespace std::chrono_literals;

// The code page's rules, without a window.
class LoginCodeScreenStateTest : public test::SignInFixture {
protected:
    LoginCodeScreenStateTest() { m_router.start(); }

    // The code page above the phone page, as a compact window reaches it.
    LoginCodeScreenState& pushedFromThePhonePage()
    {
        m_router.go(u"/login"_qs);
        auto* phonePage = shown<LoginScreenState>();
        EXPECT_NE(phonePage, nullptr);
        phonePage->editPhone(u"13800138000"_qs);
        phonePage->submitPhone(true);
        // No code is requested until the captcha has passed; the code page appears after that,
        // hence the wait below.
        passCaptcha(*phonePage->captcha());
        EXPECT_TRUE(test::eventually([&] { return shown<LoginCodeScreenState>() != nullptr; }));
        return *shown<LoginCodeScreenState>();
    }

    // The code page on its own, with a view model of the test's.
    LoginCodeScreenState& openedDirectly()
    {
        // The page gets the phone number and a pointer to the view model as extra data. With no
        // phone page beneath it, the stack holds one page.
        m_router.go(u"/login/code"_qs,
                    QVariantMap{{u"phoneNumber"_qs, u"+8613800138000"_qs},
                                {u"smsLoginViewModel"_qs, QVariant::fromValue(&m_ownViewModel)}});
        EXPECT_EQ(m_router.rootStack()->count(), 1);
        return *shown<LoginCodeScreenState>();
    }

    SmsLoginViewModel m_ownViewModel{m_account.auth, m_local.phoneAuth, m_local.clock};
};

TEST_F(LoginCodeScreenStateTest, ANewCodeCanBeAskedForSixtySecondsAfterThePageOpened)
{
    LoginCodeScreenState& page = pushedFromThePhonePage();
    EXPECT_EQ(page.countdown()->remainingSeconds(), 60);
    // During the countdown this does nothing: no captcha dialog appears, so no request can follow.
    page.handleResendCode();
    EXPECT_EQ(page.captcha()->dialogModel(), nullptr);

    m_local.clock.advance(59s);
    EXPECT_FALSE(page.canResend());
    m_local.clock.advance(1s);
    EXPECT_EQ(page.countdown()->remainingSeconds(), 0);
    EXPECT_TRUE(page.canResend());

    // A refused request leaves the resend available.
    m_account.api.service.enqueue("POST", kRequestCodePath, test::ServiceReply{.status = 500});
    page.handleResendCode();
    passCaptcha(*page.captcha());
    ASSERT_TRUE(test::eventually([&] { return m_local.errorToasts() == QStringList{u"发送短信验证码失败"_qs}; }));
    // Awaited separately, as the toast may show before the page has finished with the failed
    // request.
    ASSERT_TRUE(test::eventually([&] { return page.canResend(); }));
    EXPECT_EQ(page.countdown()->remainingSeconds(), 0);

    page.handleResendCode();
    passCaptcha(*page.captcha());
    // Only a request that succeeded sets the countdown back to 60; after the refused one it stayed
    // at 0.
    ASSERT_TRUE(test::eventually([&] { return page.countdown()->remainingSeconds() == 60; }));
    EXPECT_FALSE(page.canResend());
    m_local.clock.advance(1s);
    EXPECT_EQ(page.countdown()->remainingSeconds(), 59);
    // One request came from the phone page, one was refused and one succeeded. The attempt during
    // the countdown sent none.
    EXPECT_EQ(requestsTo(kRequestCodePath).size(), 3U);
}

TEST_F(LoginCodeScreenStateTest, ChangePhoneReturnsToThePhonePageOrOpensOne)
{
    LoginCodeScreenState& pushed = pushedFromThePhonePage();
    pushed.returnToPhone();
    ASSERT_EQ(m_router.path(), u"/login"_qs);
    const auto* phonePage = shown<LoginScreenState>();
    ASSERT_NE(phonePage, nullptr);
    // The number and the ticked box are still there, so this is the earlier phone page and not a
    // new one.
    EXPECT_EQ(phonePage->phone(), u"13800138000"_qs);
    EXPECT_TRUE(phonePage->agreementChecked());

    openedDirectly().returnToPhone();
    EXPECT_EQ(m_router.path(), u"/login"_qs);
    // With no phone page to go back to, a new one takes the place of the code page, with an empty
    // number.
    EXPECT_EQ(m_router.rootStack()->count(), 1);
    ASSERT_NE(shown<LoginScreenState>(), nullptr);
    EXPECT_EQ(shown<LoginScreenState>()->phone(), QString());
}

TEST_F(LoginCodeScreenStateTest, SixDigitsSignInAndGoHome)
{
    LoginCodeScreenState& page = openedDirectly();
    // Five digits are one too few, so the change handler does not sign in.
    page.editCode(u"24681"_qs);
    page.onCodeChanged();
    EXPECT_FALSE(page.canLogin());
    EXPECT_FALSE(page.signingIn());

    m_account.api.service.enqueue(
        "POST", kSmsLoginPath,
        test::ServiceReply::envelope(nullptr, test::FakeAccountRoutes::kInvalidCodeCode, "expired"));
    page.editCode(u"246810"_qs);
    // The sixth digit starts the sign-in by itself, without a call to handleLogin().
    page.onCodeChanged();
    ASSERT_TRUE(test::eventually([&] { return m_local.errorToasts() == QStringList{u"登录失败"_qs}; }));
    // After a refusal the code stays in the field and the button works again, so the user can
    // retry without typing.
    ASSERT_TRUE(test::eventually([&] { return page.canLogin(); }));
    EXPECT_EQ(page.code(), u"246810"_qs);
    EXPECT_EQ(m_router.path(), u"/login/code"_qs);

    page.handleLogin();
    ASSERT_TRUE(test::eventually([&] { return m_router.path() == u"/"; }));
    EXPECT_TRUE(test::runTask(m_account.auth.isAuthenticated()));
    // One request was sent by the sixth digit and one by the button; the five digits sent none.
    EXPECT_EQ(requestsTo(kSmsLoginPath).size(), 2U);
}

TEST_F(LoginCodeScreenStateTest, WithoutThePhonePagesViewModelNothingIsSent)
{
    // Held by pointer so that it can be destroyed while the page that uses it is still open.
    auto ownViewModel = std::make_unique<SmsLoginViewModel>(m_account.auth, m_local.phoneAuth, m_local.clock);
    m_router.go(u"/login/code"_qs,
                QVariantMap{{u"phoneNumber"_qs, u"+8613800138000"_qs},
                            {u"smsLoginViewModel"_qs, QVariant::fromValue(ownViewModel.get())}});
    LoginCodeScreenState& page = *shown<LoginCodeScreenState>();
    ownViewModel.reset();
    // The page sees null once the view model is gone, not a dangling pointer, and the steps below
    // rely on that.
    EXPECT_EQ(page.viewModel(), nullptr);

    page.editCode(u"246810"_qs);
    page.handleLogin();
    ASSERT_TRUE(test::eventually([&] { return m_local.errorToasts() == QStringList{u"登录失败"_qs}; }));
    // The wait has to run out first, or the resend would be ignored before it came to the missing
    // view model.
    m_local.clock.advance(60s);
    page.handleResendCode();
    passCaptcha(*page.captcha());
    ASSERT_TRUE(test::eventually([&] { return m_local.errorToasts() == QStringList{u"发送短信验证码失败"_qs}; }));
    // Both attempts ended in an error toast without reaching the service, and the page stayed
    // open.
    EXPECT_TRUE(requestsTo(kSmsLoginPath).empty());
    EXPECT_TRUE(requestsTo(kRequestCodePath).empty());
    EXPECT_EQ(m_router.path(), u"/login/code"_qs);
}

} // namespace
} // namespace vantoro
