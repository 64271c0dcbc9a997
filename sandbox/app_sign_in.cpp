/*
 * Signs a running app in by driving a temporary login view model, built from the app's own scope,
 * through two commands in a fixed order. The first requests a code with a passed captcha proof,
 * the second logs in with the same phone number and the account's valid code.
 */
#include "app_sign_in.h"

#include "config/dependency_scope.h"
#include "data/repositories/auth/auth_repository.h"
#include "platform/auth/phone_auth_client.h"
#include "sandbox_service.h"
#include "support/fake_captcha_provider.h"
#include "support/run_task.h"
#include "ui/auth/login/view_models/sms_login_view_model.h"
#include "utils/clock.h"

namespace vantoro::sandbox {

std::optional<QString> signInApp(DependencyScope& scope, const SandboxService& sandbox)
{
    SmsLoginViewModel login(scope.get<AuthRepository>(), scope.get<PhoneAuthClient>(), scope.get<Clock>());
    const nlohmann::ordered_json proof = test::FakeCaptchaProvider::passed();
    test::runTask(login.requestSmsVerificationCode()->execute(SmsCodeRequest{
        .phone = sandbox.account().phone,
        .captcha = CaptchaRequest{.ticket = QString::fromStdString(proof["ticket"].get<std::string>()),
                                  .randstr = QString::fromStdString(proof["randstr"].get<std::string>())},
    }));
    // The result is read only once runTask has returned. A refused code request ends the sign-in
    // here, so no login is tried.
    if (!login.requestSmsVerificationCode()->result()->ok())
        return u"The code request failed: "_qs + login.errorMessageText();
    test::runTask(login.smsLogin()->execute(
        SmsLoginRequest{.phone = sandbox.account().phone, .code = sandbox.account().validCode}));
    if (!login.smsLogin()->result()->ok())
        return u"The sign-in failed: "_qs + login.errorMessageText();
    return std::nullopt;
}

} // namespace vantoro::sandbox
