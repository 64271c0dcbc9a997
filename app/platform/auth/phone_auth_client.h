#pragma once

#include "utils/result.h"

#include <QCoroTask>
#include <QString>

namespace vantoro {

// The source of a one-tap phone sign-in token: the carrier's, on phones that have one.
class PhoneAuthClient {
public:
    virtual ~PhoneAuthClient() = default;
    PhoneAuthClient(const PhoneAuthClient&) = delete;
    PhoneAuthClient& operator=(const PhoneAuthClient&) = delete;
    PhoneAuthClient(PhoneAuthClient&&) = delete;
    PhoneAuthClient& operator=(PhoneAuthClient&&) = delete;

    // The access token that the sign-in service exchanges for a session.
    [[nodiscard]] virtual QCoro::Task<Result<QString>> getLoginToken() = 0;

protected:
    PhoneAuthClient() = default;
};

} // namespace vantoro
