#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

namespace vantoro {

class CaptchaProofFlow;
class NotificationManager;
class PageNavigator;
class SmsLoginViewModel;
struct SignInServices;

// What the phone screen and the code screen both do with the shared sign-in view model:
// request a code behind a captcha, and sign in with a code, each failure with its toast.
// Owned by a screen: once the screen is gone nothing more is shown and nowhere navigated.
class SmsSignInSteps : public QObject {
    Q_OBJECT

public:
    // `viewModel` may belong to another screen and go before this one.
    SmsSignInSteps(SmsLoginViewModel* viewModel, const SignInServices& services, PageNavigator& navigator,
                   QObject* parent = nullptr);

    [[nodiscard]] SmsLoginViewModel* viewModel() const;
    [[nodiscard]] CaptchaProofFlow* captcha() const { return m_captcha; }
    [[nodiscard]] bool requestingCode() const;
    [[nodiscard]] bool signingIn() const;

    // A captcha, then the code request: true when the code went out. A passed captcha is
    // needed; a failed request shows "Failed to send verification code".
    [[nodiscard]] QCoro::Task<bool> requestCode(QString phone);
    // Goes home once signed in; a refused code shows "Login failed".
    [[nodiscard]] QCoro::Task<void> signIn(QString phone, QString code);

signals:
    // A command of the view model started or finished.
    void changed();

private:
    void showErrorToast(const QString& message) const;

    QPointer<SmsLoginViewModel> m_viewModel;
    NotificationManager& m_notifications;
    QPointer<PageNavigator> m_navigator;
    CaptchaProofFlow* m_captcha;
};

} // namespace vantoro
