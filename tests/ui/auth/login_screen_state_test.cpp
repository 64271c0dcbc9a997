/*
 * Drives the sign-in view models through the router, from an edited phone number by way of the
 * captcha and the code request to a session. The page starts on /login, and a helper fetches the
 * state object of the page currently shown. The fixture's service records the requests, so the
 * tests compare their bodies and counts as well as the state. Answers arrive asynchronously and
 * are polled for with eventually, while countdowns and toasts move when the fixture's clock is
 * advanced.
 */
#include "support/printers.h"
#include "ui/auth/login/view_models/code_countdown.h"
#include "ui/auth/login/view_models/login_code_screen_state.h"
#include "ui/auth/login/view_models/login_screen_state.h"
#include "ui/auth/login/view_models/sms_login_view_model.h"
#include "ui/auth/sign_in_fixture.h"

#include <QSignalSpy>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

// The phone page's rules, without a window: the captcha dialog's view model stands in for
// the page and passes or fails as told.
class LoginScreenStateTest : public test::SignInFixture {
protected:
    LoginScreenStateTest()
    {
        m_router.start();
        m_router.go(u"/login"_qs);
    }

    // The sign-in page must be the current one: on another page shown() gives null and there is no
    // state to refer to. The reference belongs to that page, so fetch it again after going
    // elsewhere and back.
    LoginScreenState& login()
    {
        auto* state = shown<LoginScreenState>();
        EXPECT_NE(state, nullptr);
        return *state;
    }

    // Submits a valid number and passes the captcha; the code request is then under way.
    void submitPassing(bool compact, const QString& phone = u"13800138000"_qs)
    {
        login().editPhone(phone);
        login().submitPhone(compact);
        // passCaptcha waits for the dialog's model before it answers, so no wait is needed between
        // submitting and passing.
        passCaptcha(*login().captcha());
    }

    // Once the code step shows.
    void sendCodeInline()
    {
        // The inline step stays on /login, so this one reference can be polled after the submit.
        LoginScreenState& state = login();
        submitPassing(false);
        ASSERT_TRUE(test::eventually([&] { return state.codeSent(); }));
    }
};

TEST_F(LoginScreenStateTest, GetCodeAsksForTheCaptchaOnlyWithAValidNumberAndConsent)
{
    // Each row gives the number and consent, then which one of three outcomes follows: focus back
    // in the phone box, the consent error, or the captcha.
    const struct {
        const char* name;
        const char* phone;
        bool agreement;
        bool focusesPhone;
        bool showsAgreementError;
        bool opensCaptcha;
    } cases[] = {
        {"empty", "", true, true, false, false},
        {"seven digits", "1380013", true, true, false, false},
        {"fourteen digits are cut to thirteen", "13800138000123", true, false, false, true},
        {"no consent", "13800138000", false, false, true, false},
        {"valid", "13800138000", true, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Going to the landing page leaves it alone on the stack, so the next /login builds a new
        // sign-in page and no tick or error carries over from the case before.
        m_router.go(u"/landing"_qs);
        m_router.go(u"/login"_qs);
        LoginScreenState& state = login();
        QSignalSpy focus(&state, &LoginScreenState::focusPhoneRequested);
        state.setAgreementChecked(c.agreement);
        state.editPhone(QString::fromUtf8(c.phone));
        // canSubmitPhone looks at the number alone. In the "no consent" row it is true, and the
        // missing consent stops the submit afterwards.
        EXPECT_EQ(state.canSubmitPhone(), c.opensCaptcha || c.showsAgreementError);
        state.submitPhone(true);
        EXPECT_EQ(focus.count(), c.focusesPhone ? 1 : 0);
        EXPECT_EQ(state.agreementError(), c.showsAgreementError);
        // Checked without waiting, because submitPhone opens the dialog before it returns.
        EXPECT_EQ(state.captcha()->dialogModel() != nullptr, c.opensCaptcha);
        // Ends an open challenge without a proof, which is why the test can finish with no code
        // request sent. It is also called in the rows where no dialog opened.
        state.captcha()->dialogClosed();
    }
    // Ticking the box hides the error at once; unticking it does not bring it back.
    LoginScreenState& state = login();
    // The page and its valid number are left from the last row, so this submit gets past the
    // number check and stops at the consent.
    state.setAgreementChecked(false);
    state.submitPhone(true);
    ASSERT_TRUE(state.agreementError());
    state.setAgreementChecked(true);
    EXPECT_FALSE(state.agreementError());
    state.setAgreementChecked(false);
    EXPECT_FALSE(state.agreementError());
    EXPECT_TRUE(requestsTo(kRequestCodePath).empty());
}

TEST_F(LoginScreenStateTest, CompactWindowsGoOnToTheCodePageWithTheSharedViewModel)
{
    const QList<CountryCode> countries = m_local.countryCodes.getCountryCodes();
    const auto hongKong = std::ranges::find(countries, u"HK"_qs, &CountryCode::regionCode);
    ASSERT_NE(hongKong, countries.end());
    login().selectCountry(*hongKong);
    // Taken before the page changes, so that the comparison below shows the code page working on
    // the same object and not on a second view model.
    SmsLoginViewModel* shared = login().viewModel();

    // Eight digits are the shortest number accepted; with the chosen country's 852 the full number
    // is +85291234567.
    submitPassing(true, u"91234567"_qs);
    ASSERT_TRUE(test::eventually([&] { return m_router.path() == u"/login/code"; }));
    const auto* code = shown<LoginCodeScreenState>();
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->phoneNumber(), u"+85291234567"_qs);
    EXPECT_EQ(code->viewModel(), shared);
    EXPECT_EQ(code->countdown()->remainingSeconds(), 60);
    // The code page is pushed over the sign-in page rather than replacing it.
    EXPECT_EQ(m_router.rootStack()->count(), 2);
    EXPECT_EQ(bodiesSentTo(kRequestCodePath),
              (std::vector<Json>{{{"phone", "+85291234567"}, {"ticket", "tk"}, {"rand_string", "rs"}}}));
    EXPECT_TRUE(m_local.errorToasts().isEmpty());
}

TEST_F(LoginScreenStateTest, WiderWindowsShowTheCodeStepWithItsOwnCountdown)
{
    LoginScreenState& state = login();
    // A leftover code is put in before the step opens, so that the empty code checked below proves
    // it was cleared.
    state.editCode(u"99"_qs);
    // The spy has to exist before the step opens, since the focus request is emitted on the way
    // there.
    QSignalSpy focusCode(&state, &LoginScreenState::focusCodeRequested);
    sendCodeInline();
    EXPECT_EQ(m_router.path(), u"/login"_qs);
    EXPECT_EQ(state.codeSentNumber(), u"+8613800138000"_qs);
    EXPECT_EQ(state.code(), QString());
    EXPECT_EQ(focusCode.count(), 1);
    EXPECT_EQ(state.countdown()->remainingSeconds(), 60);
    EXPECT_FALSE(state.canResend());

    // With the countdown still running, a resend does nothing: no captcha dialog opens.
    state.resendExpandedCode();
    EXPECT_EQ(state.captcha()->dialogModel(), nullptr);
    // Tests both sides of the limit: 60 - 59 leaves 1 second and no resend, and one more second
    // reaches 0 and allows it.
    m_local.clock.advance(59s);
    EXPECT_EQ(state.countdown()->remainingSeconds(), 1);
    m_local.clock.advance(1s);
    EXPECT_EQ(state.countdown()->remainingSeconds(), 0);
    EXPECT_TRUE(state.canResend());
    EXPECT_EQ(m_local.clock.pendingTimers(), 1); // the view model's own countdown

    // A resend needs a new captcha proof, like the first request. The countdown's return to 60
    // shows that the second request was accepted.
    state.resendExpandedCode();
    passCaptcha(*state.captcha());
    ASSERT_TRUE(test::eventually([&] { return state.countdown()->remainingSeconds() == 60; }));
    EXPECT_EQ(requestsTo(kRequestCodePath).size(), 2U);
}

TEST_F(LoginScreenStateTest, ChangingThePhoneEndsTheStepAndANewNumberGoesOutAtOnce)
{
    sendCodeInline();
    LoginScreenState& state = login();
    // Three digits are too few to sign in, but enough to show that going back clears the code.
    state.editCode(u"123"_qs);
    QSignalSpy focusPhone(&state, &LoginScreenState::focusPhoneRequested);
    state.returnToExpandedPhone();
    EXPECT_FALSE(state.codeSent());
    EXPECT_EQ(state.code(), QString());
    EXPECT_EQ(state.countdown()->remainingSeconds(), 0);
    EXPECT_EQ(focusPhone.count(), 1);

    // Within the second, the waiting step of the old countdown carries the new one.
    submitPassing(false, u"13900139000"_qs);
    ASSERT_TRUE(test::eventually([&] { return state.codeSent(); }));
    EXPECT_EQ(state.codeSentNumber(), u"+8613900139000"_qs);
    // The clock has not moved since the first code, so its next step is still due in one second.
    // The new countdown must then read 59; two steps running side by side would take it to 58.
    m_local.clock.advance(1s);
    EXPECT_EQ(state.countdown()->remainingSeconds(), 59);
}

TEST_F(LoginScreenStateTest, SixDigitsSignInByThemselvesAndARefusedCodeStays)
{
    sendCodeInline();
    LoginScreenState& state = login();
    state.editCode(u"11111"_qs);
    // editCode only stores the digits; handleCodeChanged decides whether they start a sign-in.
    // Five digits do not.
    state.handleCodeChanged();
    EXPECT_FALSE(state.canLogin());
    EXPECT_FALSE(state.signingIn());

    state.editCode(u"111111"_qs);
    state.handleCodeChanged();
    // The sign-in starts inside the call, so it is visible at once. canLogin stays false
    // meanwhile, although the code is complete, which keeps a second sign-in from starting.
    EXPECT_TRUE(state.signingIn());
    EXPECT_FALSE(state.canLogin());
    // A change while it runs starts nothing more.
    state.handleCodeChanged();
    ASSERT_TRUE(test::eventually([&] { return !state.signingIn(); }));
    EXPECT_EQ(m_local.errorToasts(), QStringList{u"登录失败"_qs});
    EXPECT_EQ(state.code(), u"111111"_qs);
    // One request for two change notices: the one sent during the running sign-in was ignored.
    EXPECT_EQ(requestsTo(kSmsLoginPath).size(), 1U);

    // Moving the caret in the refused code tries it again.
    state.handleCodeChanged();
    // Waits for the second request to be recorded first, so that the next wait is about this
    // attempt.
    ASSERT_TRUE(test::eventually([&] { return requestsTo(kSmsLoginPath).size() == 2; }));
    // The page is looked up before the state is read, because the reference must not be used once
    // the sign-in page is gone.
    ASSERT_TRUE(test::eventually([&] { return !shown<LoginScreenState>() || !state.signingIn(); }));

    // The hyphen is dropped, so seven typed characters become the six digits that complete a code.
    state.editCode(u"246-810"_qs);
    EXPECT_EQ(state.code(), u"246810"_qs);
    state.handleCodeChanged();
    ASSERT_TRUE(test::eventually([&] { return m_router.path() == u"/"; }));
    EXPECT_TRUE(test::runTask(m_account.auth.isAuthenticated()));
    // The last request is compared, as the refused attempts are recorded before it.
    EXPECT_EQ(bodiesSentTo(kSmsLoginPath).back(),
              (Json{{"phone", "+8613800138000"}, {"code", "246810"}, {"biz", "interview"}}));
}

TEST_F(LoginScreenStateTest, FailuresOnTheWayToACodeEndQuietlyOrWithTheirToast)
{
    // Each row says how the captcha ends, which reply the service is given, which toasts appear
    // and how many code requests the row adds.
    const struct {
        const char* name;
        std::function<void(CaptchaProofFlow&)> captcha;
        std::optional<test::ServiceReply> reply;
        QStringList toasts;
        std::size_t requests;
    } cases[] = {
        {"captcha closed", [](CaptchaProofFlow& flow) { flow.dialogClosed(); }, std::nullopt, {}, 0},
        {"captcha cancelled",
         [this](CaptchaProofFlow& flow) {
             ASSERT_TRUE(test::eventually([&] { return flow.dialogModel() != nullptr; }));
             // A result of 4 is reported with a toast, unlike closing the dialog in the row above,
             // which ends silently.
             flow.dialogModel()->handleJsMessage(uR"({"ret": 4})"_qs);
         },
         std::nullopt,
         {u"验证失败"_qs},
         0},
        {"request refused",
         [this](CaptchaProofFlow& flow) { passCaptcha(flow); },
         test::ServiceReply::envelope(nullptr, test::FakeAccountRoutes::kCaptchaRejectedCode, "captcha"),
         {u"发送短信验证码失败"_qs},
         1},
        {"service down",
         [this](CaptchaProofFlow& flow) { passCaptcha(flow); },
         test::ServiceReply{.status = 500},
         {u"发送短信验证码失败"_qs},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The service's record grows over the rows, so each row is measured against the count
        // before it: "service down" starts at 1 and must reach 2.
        const std::size_t before = requestsTo(kRequestCodePath).size();
        // Queued before the submit so that it answers this row's request. Rows that end at the
        // captcha queue nothing, as an unused reply would be left for a later row.
        if (c.reply)
            m_account.api.service.enqueue("POST", kRequestCodePath, *c.reply);
        LoginScreenState& state = login();
        state.editPhone(u"13800138000"_qs);
        state.submitPhone(false);
        c.captcha(*state.captcha());
        // Both conditions are needed: the dialog closes when the captcha passes, while the code
        // request may still be running.
        ASSERT_TRUE(
            test::eventually([&] { return state.captcha()->dialogModel() == nullptr && !state.requestingCode(); }));
        ASSERT_TRUE(test::eventually([&] { return requestsTo(kRequestCodePath).size() == before + c.requests; }));
        ASSERT_TRUE(test::eventually([&] { return m_local.errorToasts() == c.toasts; }));
        EXPECT_FALSE(state.codeSent());
        EXPECT_EQ(state.phone(), u"13800138000"_qs);
        EXPECT_EQ(m_router.path(), u"/login"_qs);
        // Lets this row's toast expire, so the next row's list starts empty.
        m_local.clock.advance(ToastQueue::lifetime);
    }
}

TEST_F(LoginScreenStateTest, APageThatWentAwayShowsNothingAndGoesNowhere)
{
    // The service receives this request but holds its answer until release(), which leaves time to
    // leave the page in between.
    m_account.api.service.enqueue("POST", kRequestCodePath,
                                  {.body = R"({"code":0,"data":null,"msg":"ok"})", .holdBeforeAnswering = true});
    submitPassing(true);
    // The request must have arrived before the page is left; otherwise the test would not cover an
    // answer to a page that is gone.
    ASSERT_TRUE(test::eventually([&] { return requestsTo(kRequestCodePath).size() == 1; }));
    m_router.go(u"/landing"_qs);
    m_account.api.service.release();
    // The recorded action is the sign that the late answer was handled. Without this wait the
    // checks below could pass before the answer had any chance to navigate or show a toast.
    ASSERT_TRUE(test::eventually([&] {
        return m_account.analytics.actions.contains(u"auth_action request_sms_code_result:success"_qs);
    })) << m_account.analytics.actions.join(u", "_qs).toStdString();
    EXPECT_EQ(m_router.path(), u"/landing"_qs);
    EXPECT_EQ(m_router.rootStack()->count(), 1);
    EXPECT_TRUE(m_local.errorToasts().isEmpty());
}

} // namespace
} // namespace vantoro
