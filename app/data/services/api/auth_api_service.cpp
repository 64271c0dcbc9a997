/*
 * Builds the three sign-in POSTs and hands each to the shared client with the session token turned
 * off. The methods are not coroutines: they return the client's own task, so its failures reach
 * the caller unchanged. Both logins end in the same parser and response type.
 */
#include "data/services/api/auth_api_service.h"

#include "data/services/api/base_api_client.h"

namespace vantoro {

namespace {

constexpr auto kRequestCodePath = u"/api/user/login_sms/request_code";
constexpr auto kSmsLoginPath = u"/api/user/login_sms";
constexpr auto kPhoneAuthLoginPath = u"/api/user/login_phone_auth";
// The product the session is for.
constexpr auto kBiz = "interview";

// Nobody is signed in yet, so no token goes along.
RequestOptions signInBody(Json body)
{
    // requireAuth defaults to true, so leaving it out would make the client ask the auth header
    // provider and attach any token it gives.
    return RequestOptions{.jsonBody = std::move(body), .requireAuth = false};
}

} // namespace

AuthApiImpl::AuthApiImpl(BaseApiClient& client)
    : m_client(client)
{
}

QCoro::Task<Result<void>> AuthApiImpl::requestSmsCode(QString phone, CaptchaRequestApiModel captcha)
{
    // This overload takes no parser: success means only that the envelope's code was 0.
    return m_client.sendRequest(u"POST"_qs, QString::fromUtf16(kRequestCodePath),
                                signInBody(Json{{"phone", phone.toStdString()},
                                                {"ticket", captcha.ticket.toStdString()},
                                                {"rand_string", captcha.randstr.toStdString()}}));
}

QCoro::Task<Result<LoginResponse>> AuthApiImpl::smsLogin(QString phone, QString code)
{
    return m_client.sendRequest<LoginResponse>(
        &LoginResponse::fromJson, u"POST"_qs, QString::fromUtf16(kSmsLoginPath),
        signInBody(Json{{"phone", phone.toStdString()}, {"code", code.toStdString()}, {"biz", kBiz}}));
}

QCoro::Task<Result<LoginResponse>> AuthApiImpl::phoneAuthLogin(QString accessToken, QString platform)
{
    return m_client.sendRequest<LoginResponse>(
        &LoginResponse::fromJson, u"POST"_qs, QString::fromUtf16(kPhoneAuthLoginPath),
        signInBody(
            Json{{"access_token", accessToken.toStdString()}, {"platform", platform.toStdString()}, {"biz", kBiz}}));
}

} // namespace vantoro
