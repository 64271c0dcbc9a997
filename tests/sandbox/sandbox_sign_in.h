#pragma once

#include "config/dependency_scope.h"
#include "data/repositories/auth/auth_repository.h"
#include "platform/auth/phone_auth_client.h"
#include "sandbox_service.h"
#include "support/fake_captcha_provider.h"
#include "support/run_task.h"
#include "ui/auth/login/view_models/sms_login_view_model.h"
#include "utils/clock.h"

#include <gtest/gtest.h>

namespace vantoro::test {

// The phone-number and code steps of a running app, through the view model the sign-in
// screens share, with the sandbox's account.
inline void signInToSandbox(DependencyScope& scope, const sandbox::SandboxService& sandbox)
{
    SmsLoginViewModel signIn(scope.get<AuthRepository>(), scope.get<PhoneAuthClient>(), scope.get<Clock>());
    const nlohmann::ordered_json proof = FakeCaptchaProvider::passed();
    runTask(signIn.requestSmsVerificationCode()->execute(SmsCodeRequest{
        .phone = sandbox.account().phone,
        .captcha = CaptchaRequest{.ticket = QString::fromStdString(proof["ticket"].get<std::string>()),
                                  .randstr = QString::fromStdString(proof["randstr"].get<std::string>())},
    }));
    ASSERT_TRUE(signIn.requestSmsVerificationCode()->result()->ok()) << signIn.errorMessageText().toStdString();
    runTask(signIn.smsLogin()->execute(
        SmsLoginRequest{.phone = sandbox.account().phone, .code = sandbox.account().validCode}));
    ASSERT_TRUE(signIn.smsLogin()->result()->ok()) << signIn.errorMessageText().toStdString();
}

} // namespace vantoro::test
