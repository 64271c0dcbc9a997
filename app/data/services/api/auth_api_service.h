/*
 * Declares sign-in as an abstract interface and one final implementation over a shared client. A
 * user gets a LoginResponse either with a code asked for through requestSmsCode, or with an access
 * token and its platform.
 */
#pragma once

#include "data/services/api/model/auth/captcha_request_api_model.h"
#include "data/services/api/model/auth/login_response.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QString>

namespace vantoro {

class BaseApiClient;

// The sign-in endpoints. None of them carries the session token.
class AuthApi {
public:
    virtual ~AuthApi() = default;
    // Deleting these in the base also removes the implicit copies and moves of every
    // implementation.
    AuthApi(const AuthApi&) = delete;
    AuthApi& operator=(const AuthApi&) = delete;
    AuthApi(AuthApi&&) = delete;
    AuthApi& operator=(AuthApi&&) = delete;

    // `phone` is the full number: the dial code with its "+", then the digits.
    [[nodiscard]] virtual QCoro::Task<Result<void>> requestSmsCode(QString phone, CaptchaRequestApiModel captcha) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<LoginResponse>> smsLogin(QString phone, QString code) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<LoginResponse>> phoneAuthLogin(QString accessToken, QString platform) = 0;

protected:
    AuthApi() = default;
};

class AuthApiImpl final : public AuthApi {
public:
    explicit AuthApiImpl(BaseApiClient& client);

    [[nodiscard]] QCoro::Task<Result<void>> requestSmsCode(QString phone, CaptchaRequestApiModel captcha) override;
    [[nodiscard]] QCoro::Task<Result<LoginResponse>> smsLogin(QString phone, QString code) override;
    [[nodiscard]] QCoro::Task<Result<LoginResponse>> phoneAuthLogin(QString accessToken, QString platform) override;

private:
    // Not owned: the client must still exist whenever a method is called.
    BaseApiClient& m_client;
};

} // namespace vantoro
