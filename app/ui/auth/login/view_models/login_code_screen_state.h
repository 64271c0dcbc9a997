#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("ui/auth/captcha/captcha_proof_flow.h")
Q_MOC_INCLUDE("ui/auth/login/view_models/code_countdown.h")

namespace vantoro {

class CaptchaProofFlow;
class CodeCountdown;
class PageNavigator;
class SmsLoginViewModel;
class SmsSignInSteps;
struct SignInServices;

// The code page of compact windows: the six digits of the code that went to `phoneNumber`,
// signed in as soon as they are all there, and a resend once the page's own 60 seconds
// have run out. It shares the phone page's view model, which stays that page's.
class LoginCodeScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The code route makes it")
    Q_PROPERTY(QString phoneNumber READ phoneNumber CONSTANT)
    Q_PROPERTY(QString code READ code NOTIFY codeChanged)
    Q_PROPERTY(bool codeValid READ codeValid NOTIFY codeChanged)
    Q_PROPERTY(bool signingIn READ signingIn NOTIFY changed)
    Q_PROPERTY(bool canLogin READ canLogin NOTIFY changed)
    Q_PROPERTY(bool requestingCode READ requestingCode NOTIFY changed)
    Q_PROPERTY(bool canResend READ canResend NOTIFY changed)
    Q_PROPERTY(vantoro::CodeCountdown* countdown READ countdown CONSTANT)
    Q_PROPERTY(vantoro::CaptchaProofFlow* captcha READ captcha CONSTANT)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY changed)

public:
    // The countdown starts at once, from 60.
    LoginCodeScreenState(QString phoneNumber, SmsLoginViewModel* viewModel, const SignInServices& services,
                         PageNavigator& navigator, QObject* parent = nullptr);
    ~LoginCodeScreenState() override;
    LoginCodeScreenState(const LoginCodeScreenState&) = delete;
    LoginCodeScreenState& operator=(const LoginCodeScreenState&) = delete;
    LoginCodeScreenState(LoginCodeScreenState&&) = delete;
    LoginCodeScreenState& operator=(LoginCodeScreenState&&) = delete;

    [[nodiscard]] const QString& phoneNumber() const { return m_phoneNumber; }
    // None once the page that made it is gone.
    [[nodiscard]] SmsLoginViewModel* viewModel() const;
    [[nodiscard]] const QString& code() const { return m_code; }
    [[nodiscard]] bool codeValid() const;
    [[nodiscard]] bool signingIn() const;
    [[nodiscard]] bool canLogin() const;
    [[nodiscard]] bool requestingCode() const;
    [[nodiscard]] bool canResend() const;
    [[nodiscard]] CodeCountdown* countdown() const { return m_countdown; }
    [[nodiscard]] CaptchaProofFlow* captcha() const;
    [[nodiscard]] bool canGoBack() const;

    // The code entry's text as typed or pasted; it keeps only its digits, at most six.
    Q_INVOKABLE void editCode(const QString& text);
    // Any change of the code entry, its text or its caret: signs in once six digits are
    // there and no sign-in runs.
    Q_INVOKABLE void onCodeChanged();
    Q_INVOKABLE void handleLogin();
    Q_INVOKABLE void handleResendCode();
    // Back to the phone page below, or to a new one when there is none.
    Q_INVOKABLE void returnToPhone();
    Q_INVOKABLE void goBack();

signals:
    void changed();
    void codeChanged();

private:
    [[nodiscard]] QCoro::Task<void> resendCode();

    QString m_phoneNumber;
    SmsSignInSteps* m_steps;
    CodeCountdown* m_countdown;
    QPointer<PageNavigator> m_navigator;
    QString m_code;
};

} // namespace vantoro
