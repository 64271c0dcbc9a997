#pragma once

#include "domain/models/auth/captcha_request.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

namespace vantoro {

// The one owner of the signed-in state. `changed` follows every sign-in and sign-out, never
// a load or a failed attempt.
class AuthRepository : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Answers from memory once the stored token was read.
    [[nodiscard]] virtual QCoro::Task<bool> isAuthenticated() = 0;
    [[nodiscard]] virtual QCoro::Task<Result<void>> requestSmsCode(QString phone, CaptchaRequest captcha) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<void>> smsLogin(QString phone, QString code) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<void>> phoneAuthLogin(QString accessToken, QString platform) = 0;
    // The result of removing the stored token; the user is signed out in memory either way.
    [[nodiscard]] virtual QCoro::Task<Result<void>> logout() = 0;

signals:
    void changed();
};

} // namespace vantoro
