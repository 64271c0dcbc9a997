/*
 * Keeps the reason why no credential store is available and shows it after the exception's name.
 */
#include "platform/credentials/credential_store.h"

namespace vantoro {

CredentialStoreUnavailableException::CredentialStoreUnavailableException(QString reason)
    : m_reason(std::move(reason))
{
}

QString CredentialStoreUnavailableException::toString() const
{
    return u"CredentialStoreUnavailableException: "_qs + m_reason;
}

} // namespace vantoro
