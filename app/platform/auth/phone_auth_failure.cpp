/*
 * Builds the failure's text and hash. The hash takes the same fields as `operator==`, since equal
 * failures must hash alike.
 */
#include "platform/auth/phone_auth_failure.h"

#include <QHashFunctions>

namespace vantoro {

PhoneAuthFailure::PhoneAuthFailure(QString code, QString message)
    : m_code(std::move(code))
    , m_message(std::move(message))
{
}

QString PhoneAuthFailure::toString() const
{
    return u"PhoneAuthFailure("_qs + m_code + u", "_qs + m_message + u')';
}

size_t qHash(const PhoneAuthFailure& failure, size_t seed) noexcept
{
    return qHashMulti(seed, failure.code(), failure.message());
}

} // namespace vantoro
