/*
 * Holds the state of the page where the SMS code is typed, and joins the sign-in steps, the resend
 * countdown and the navigator. Changes in those three are passed on as one changed signal, since
 * most answers here are computed from them on request. Typing updates the code, a valid code can
 * start sign-in, and a successful resend restarts the countdown.
 */
#include "login_code_screen_state.h"

#include "code_countdown.h"
#include "sign_in_rules.h"
#include "sms_sign_in_steps.h"
#include "ui/auth/sign_in_services.h"
#include "utils/detached.h"
#include "utils/page_navigator.h"

namespace vantoro {

LoginCodeScreenState::LoginCodeScreenState(QString phoneNumber, SmsLoginViewModel* viewModel,
                                           const SignInServices& services, PageNavigator& navigator, QObject* parent)
    : QObject(parent)
    , m_phoneNumber(std::move(phoneNumber))
    , m_steps(new SmsSignInSteps(viewModel, services, navigator, this))
    , m_countdown(new CodeCountdown(services.clock, this))
    , m_navigator(&navigator)
{
    connect(m_steps, &SmsSignInSteps::changed, this, &LoginCodeScreenState::changed);
    connect(m_countdown, &CodeCountdown::changed, this, &LoginCodeScreenState::changed);
    connect(&navigator, &PageNavigator::canPopChanged, this, &LoginCodeScreenState::changed);
    // The value is set before the start because start() without reset keeps the current value.
    // Resending is therefore locked for the first 60 seconds.
    m_countdown->setRemainingSeconds(CodeCountdown::kSeconds);
    m_countdown->start();
}

LoginCodeScreenState::~LoginCodeScreenState() = default;

SmsLoginViewModel* LoginCodeScreenState::viewModel() const
{
    return m_steps->viewModel();
}

bool LoginCodeScreenState::codeValid() const
{
    return validateSmsCode(m_code);
}

bool LoginCodeScreenState::signingIn() const
{
    return m_steps->signingIn();
}

bool LoginCodeScreenState::canLogin() const
{
    return codeValid() && !signingIn();
}

bool LoginCodeScreenState::requestingCode() const
{
    return m_steps->requestingCode();
}

bool LoginCodeScreenState::canResend() const
{
    return m_countdown->remainingSeconds() < 1 && !requestingCode();
}

CaptchaProofFlow* LoginCodeScreenState::captcha() const
{
    return m_steps->captcha();
}

bool LoginCodeScreenState::canGoBack() const
{
    return m_navigator && m_navigator->canPop();
}

// When takeDigits reports no change, neither signal is sent.
void LoginCodeScreenState::editCode(const QString& text)
{
    if (!takeDigits(m_code, text, kSmsCodeLength))
        return;
    emit codeChanged();
    emit changed();
}

// A complete code signs in without a button press; the signingIn check keeps an edit during a
// running sign-in from starting another.
void LoginCodeScreenState::onCodeChanged()
{
    if (codeValid() && !signingIn())
        handleLogin();
}

void LoginCodeScreenState::handleLogin()
{
    if (!codeValid())
        return;
    runDetached(this, m_steps->signIn(m_phoneNumber, m_code));
}

void LoginCodeScreenState::handleResendCode()
{
    if (!canResend())
        return;
    runDetached(this, resendCode());
}

QCoro::Task<void> LoginCodeScreenState::resendCode()
{
    // The screen may be destroyed while the request is pending, so self is tested before any
    // member is touched. A failed request leaves the countdown at 0, and the user can try again at
    // once.
    const QPointer<LoginCodeScreenState> self(this);
    const bool sent = co_await m_steps->requestCode(m_phoneNumber);
    if (self && sent)
        m_countdown->start(true);
}

// With no page below to return to, the login page is opened by its route instead.
void LoginCodeScreenState::returnToPhone()
{
    if (!m_navigator)
        return;
    if (m_navigator->canPop())
        m_navigator->pop();
    else
        m_navigator->go(u"/login"_qs);
}

void LoginCodeScreenState::goBack()
{
    if (m_navigator)
        m_navigator->pop();
}

} // namespace vantoro
