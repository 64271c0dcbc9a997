#pragma once

#include "platform/auth/phone_auth_client.h"

namespace vantoro {

// Where the platform has no one-tap sign-in (the desktop): every request fails with
// `PhoneAuthFailure` "unsupported".
class NoopPhoneAuthClient final : public PhoneAuthClient {
public:
    NoopPhoneAuthClient() = default;

    [[nodiscard]] QCoro::Task<Result<QString>> getLoginToken() override;
};

} // namespace vantoro
