#pragma once

#include "domain/models/auth/captcha_request.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <functional>

namespace vantoro {

class NotificationManager;

// The one owner of the signed-in state. `changed` follows every sign-in and sign-out, never
// a load or a failed attempt.
class AuthRepository : public QObject {
    Q_OBJECT

public:
    using NavigateToLogin = std::function<void()>;
    // Where a session-expiry toast can show; null while no window can show one.
    using ToastContextProvider = std::function<QObject*()>;

    using QObject::QObject;

    // Answers from memory once the stored token was read.
    [[nodiscard]] virtual QCoro::Task<bool> isAuthenticated() = 0;
    [[nodiscard]] virtual QCoro::Task<Result<void>> requestSmsCode(QString phone, CaptchaRequest captcha) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<void>> smsLogin(QString phone, QString code) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<void>> phoneAuthLogin(QString accessToken, QString platform) = 0;
    // The result of removing the stored token; the user is signed out in memory either way.
    [[nodiscard]] virtual QCoro::Task<Result<void>> logout() = 0;

    // Set by the root view once it can navigate and show toasts; until then an expired
    // session only signs the user out.
    void setOnNavigateToLogin(NavigateToLogin action) { m_onNavigateToLogin = std::move(action); }
    // Not owned; it must outlive this repository or be set back to null.
    void setNotificationManager(NotificationManager* manager) { m_notificationManager = manager; }
    void setToastContextProvider(ToastContextProvider provider) { m_toastContextProvider = std::move(provider); }

signals:
    void changed();

protected:
    [[nodiscard]] const NavigateToLogin& onNavigateToLogin() const { return m_onNavigateToLogin; }
    [[nodiscard]] NotificationManager* notificationManager() const { return m_notificationManager; }
    [[nodiscard]] const ToastContextProvider& toastContextProvider() const { return m_toastContextProvider; }

private:
    NavigateToLogin m_onNavigateToLogin;
    NotificationManager* m_notificationManager = nullptr;
    ToastContextProvider m_toastContextProvider;
};

} // namespace vantoro
