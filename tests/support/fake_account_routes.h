#pragma once

#include "support/fake_service.h"

#include <QString>

namespace vantoro::test {

// The sign-in, profile and feedback routes of a service that knows one account: any phone
// number signs in with `validCode` (or the one-tap `validAccessToken`) and receives `token`,
// and the account's routes answer that token only, with 401 for any other. Installed on a
// fake service in one call by tests and the sandbox.
struct FakeAccountRoutes {
    // The business codes of the refusals.
    static constexpr qint64 kInvalidRequestCode = 40000;
    static constexpr qint64 kCaptchaRejectedCode = 40001;
    static constexpr qint64 kInvalidCodeCode = 40002;

    QString validCode = u"246810"_qs;
    QString validAccessToken = u"one-tap-access-token"_qs;
    QString token = u"fake-session-token"_qs;
    QString userId = u"10001"_qs;
    QString phone = u"+8613800000000"_qs;
    QString email = u"lin.chen@example.com"_qs;
    QString analyticsDistinctId = u"acct_10001"_qs;

    void installOn(FakeService& service) const;

    // What the account's routes answer a request without the account's token.
    [[nodiscard]] static ServiceReply unauthorized();
};

} // namespace vantoro::test
