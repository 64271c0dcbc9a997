#include "login_code_screen_state.h"

#include "code_countdown.h"
#include "routing/router.h"
#include "sign_in_rules.h"
#include "sms_sign_in_steps.h"
#include "ui/auth/sign_in_services.h"
#include "utils/detached.h"

namespace vantoro {

LoginCodeScreenState::LoginCodeScreenState(QString phoneNumber, SmsLoginViewModel* viewModel,
                                           const SignInServices& services, Router& router, QObject* parent)
    : QObject(parent)
    , m_phoneNumber(std::move(phoneNumber))
    , m_steps(new SmsSignInSteps(viewModel, services, router, this))
    , m_countdown(new CodeCountdown(services.clock, this))
    , m_router(&router)
{
    connect(m_steps, &SmsSignInSteps::changed, this, &LoginCodeScreenState::changed);
    connect(m_countdown, &CodeCountdown::changed, this, &LoginCodeScreenState::changed);
    connect(&router, &Router::canPopChanged, this, &LoginCodeScreenState::changed);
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
    return m_router && m_router->canPop();
}

void LoginCodeScreenState::editCode(const QString& text)
{
    if (!takeDigits(m_code, text, kSmsCodeLength))
        return;
    emit codeChanged();
    emit changed();
}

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
    const QPointer<LoginCodeScreenState> self(this);
    const bool sent = co_await m_steps->requestCode(m_phoneNumber);
    if (self && sent)
        m_countdown->start(true);
}

void LoginCodeScreenState::returnToPhone()
{
    if (!m_router)
        return;
    if (m_router->canPop())
        m_router->pop();
    else
        m_router->go(u"/login"_qs);
}

void LoginCodeScreenState::goBack()
{
    if (m_router)
        m_router->pop();
}

} // namespace vantoro
