/*
 * Fails each token request at once, with the same text as code and message.
 */
#include "platform/auth/noop_phone_auth_client.h"

#include "platform/auth/phone_auth_failure.h"

namespace vantoro {

QCoro::Task<Result<QString>> NoopPhoneAuthClient::getLoginToken()
{
    co_return Error{makeFailure<PhoneAuthFailure>(u"unsupported"_qs, u"unsupported"_qs)};
}

} // namespace vantoro
