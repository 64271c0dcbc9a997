/*
 * Wraps the code request, the code sign-in and the one-tap sign-in in commands whose coroutines
 * call the repository. A failure's text is kept for the screens, and a sent code starts the
 * countdown. Each coroutine checks after a wait that the view model still exists, and otherwise
 * returns without touching members.
 */
#include "sms_login_view_model.h"

#include "data/repositories/auth/auth_repository.h"
#include "platform/auth/phone_auth_client.h"
#include "utils/general_exception.h"

#include <QPointer>

namespace vantoro {

namespace {

Error closedError()
{
    return Error{makeFailure<GeneralException>(u"The sign-in page was closed"_qs)};
}

} // namespace

SmsLoginViewModel::SmsLoginViewModel(AuthRepository& auth, PhoneAuthClient& phoneAuth, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_auth(auth)
    , m_phoneAuth(phoneAuth)
    , m_clock(clock)
    , m_requestSmsVerificationCode(new Command1<void, SmsCodeRequest>(
          [this](SmsCodeRequest request) { return requestSmsVerificationCodeAction(std::move(request)); }, this))
    , m_smsLogin(new Command1<void, SmsLoginRequest>(
          [this](SmsLoginRequest request) { return smsLoginAction(std::move(request)); }, this))
    , m_phoneAuthLogin(new Command0<void>([this] { return phoneAuthLoginAction(); }, this))
{
    // Has to be done before QML executes a command with a plain object.
    registerSmsLoginRequestConversions();
}

SmsLoginViewModel::~SmsLoginViewModel() = default;

QCoro::Task<Result<void>> SmsLoginViewModel::requestSmsVerificationCodeAction(SmsCodeRequest request)
{
    const QPointer<SmsLoginViewModel> self(this);
    Result<void> sent = co_await m_auth.requestSmsCode(request.phone, request.captcha);
    if (!self)
        co_return sent;
    if (sent.ok())
        startCountdown();
    else
        fail(sent.failure());
    // Emitted on failure as well, because errorMessage notifies through this signal.
    emit changed();
    co_return sent;
}

QCoro::Task<Result<void>> SmsLoginViewModel::smsLoginAction(SmsLoginRequest request)
{
    const QPointer<SmsLoginViewModel> self(this);
    Result<void> signedIn = co_await m_auth.smsLogin(request.phone, request.code);
    if (!self)
        co_return signedIn;
    if (signedIn.error())
        fail(signedIn.failure());
    emit changed();
    co_return signedIn;
}

QCoro::Task<Result<void>> SmsLoginViewModel::phoneAuthLoginAction()
{
    const QPointer<SmsLoginViewModel> self(this);
    const Result<QString> token = co_await m_phoneAuth.getLoginToken();
    // With the page gone the token is dropped and no sign-in is sent; the caller gets an error
    // instead.
    if (!self)
        co_return closedError();
    if (const Error* error = token.error()) {
        fail(error->error);
        emit changed();
        co_return *error;
    }
    const QString accessToken = token.value();
    const QString platform = QString::fromUtf16(kPhoneAuthPlatform);
    Result<void> signedIn = co_await m_auth.phoneAuthLogin(accessToken, platform);
    if (!self)
        co_return signedIn;
    if (signedIn.error())
        fail(signedIn.failure());
    emit changed();
    co_return signedIn;
}

void SmsLoginViewModel::startCountdown()
{
    // The old timer goes first, so a restart does not leave two timers counting the same value
    // down.
    m_countdownTimer.reset();
    setCountdown(kCountdownSeconds);
    m_countdownTimer = m_clock.startTimer(kCountdownTick, true, [this] { tick(); });
}

void SmsLoginViewModel::tick()
{
    // From 60, the 60th tick brings the value to 0 and the 61st lands here and releases the timer.
    if (m_countdown <= 0) {
        m_countdownTimer.reset();
        return;
    }
    setCountdown(m_countdown - 1);
}

void SmsLoginViewModel::setCountdown(int seconds)
{
    // Restarting while the value is still 60 emits nothing.
    if (m_countdown == seconds)
        return;
    m_countdown = seconds;
    emit changed();
}

void SmsLoginViewModel::fail(const Failure& failure)
{
    m_errorMessage = failure->toString();
}

} // namespace vantoro
