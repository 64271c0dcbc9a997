#pragma once

#include "sms_login_requests.h"
#include "utils/clock.h"
#include "utils/command.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>
#include <optional>

namespace vantoro {

class AuthRepository;
class PhoneAuthClient;

// Behind the phone-number and code screens, which share one instance: the three sign-in
// commands, the resend countdown and the text of the last failure.
//
// From QML:
//   viewModel.requestSmsVerificationCode.execute({phone: "+8613800000000", ticket: t, randstr: r})
//   viewModel.smsLogin.execute({phone: "+8613800000000", code: "123456"})
//   viewModel.phoneAuthLogin.execute()
// and `running` / `resultKind` of each command for progress and outcome.
class SmsLoginViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The sign-in routes make it")
    Q_PROPERTY(vantoro::CommandBase* requestSmsVerificationCode READ requestSmsVerificationCode CONSTANT)
    Q_PROPERTY(vantoro::CommandBase* smsLogin READ smsLogin CONSTANT)
    Q_PROPERTY(vantoro::CommandBase* phoneAuthLogin READ phoneAuthLogin CONSTANT)
    Q_PROPERTY(int countdown READ countdown NOTIFY changed)
    // Empty until something failed.
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY changed)

public:
    static constexpr int kCountdownSeconds = 60;
    static constexpr std::chrono::seconds kCountdownTick{1};
    // The platform name a one-tap sign-in reports where the platform has none.
    static constexpr auto kPhoneAuthPlatform = u"unsupported";

    SmsLoginViewModel(AuthRepository& auth, PhoneAuthClient& phoneAuth, Clock& clock, QObject* parent = nullptr);
    ~SmsLoginViewModel() override;
    SmsLoginViewModel(const SmsLoginViewModel&) = delete;
    SmsLoginViewModel& operator=(const SmsLoginViewModel&) = delete;
    SmsLoginViewModel(SmsLoginViewModel&&) = delete;
    SmsLoginViewModel& operator=(SmsLoginViewModel&&) = delete;

    // A code that went out starts the countdown again from 60.
    [[nodiscard]] Command1<void, SmsCodeRequest>* requestSmsVerificationCode() const
    {
        return m_requestSmsVerificationCode;
    }
    [[nodiscard]] Command1<void, SmsLoginRequest>* smsLogin() const { return m_smsLogin; }
    [[nodiscard]] Command0<void>* phoneAuthLogin() const { return m_phoneAuthLogin; }

    // Seconds until a new code may be requested.
    [[nodiscard]] int countdown() const { return m_countdown; }
    // The text form of the last failure; a later success leaves it.
    [[nodiscard]] const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    [[nodiscard]] QString errorMessageText() const { return m_errorMessage.value_or(QString()); }

    // Counts down from 60, one a second, and stops at the first tick that finds 0.
    void startCountdown();

signals:
    void changed();

private:
    [[nodiscard]] QCoro::Task<Result<void>> requestSmsVerificationCodeAction(SmsCodeRequest request);
    [[nodiscard]] QCoro::Task<Result<void>> smsLoginAction(SmsLoginRequest request);
    [[nodiscard]] QCoro::Task<Result<void>> phoneAuthLoginAction();
    void tick();
    void setCountdown(int seconds);
    void fail(const Failure& failure);

    AuthRepository& m_auth;
    PhoneAuthClient& m_phoneAuth;
    Clock& m_clock;
    Command1<void, SmsCodeRequest>* m_requestSmsVerificationCode;
    Command1<void, SmsLoginRequest>* m_smsLogin;
    Command0<void>* m_phoneAuthLogin;
    int m_countdown = 0;
    std::unique_ptr<TimerHandle> m_countdownTimer;
    std::optional<QString> m_errorMessage;
};

} // namespace vantoro
