/*
 * Implements the credential calls on a hash; none of them awaits anything, so each task is
 * finished when the call returns.
 */
#include "support/memory_credential_store.h"

namespace vantoro::test {

std::optional<Error> MemoryCredentialStore::failure() const
{
    // Checked first, so an unavailable store reports that even when it is also set to refuse.
    if (m_unavailable)
        return Error{makeFailure<CredentialStoreUnavailableException>(u"no secret service"_qs)};
    if (m_refusing)
        return Error{makeFailure<StorageException>(u"credential store refused"_qs)};
    return std::nullopt;
}

QCoro::Task<Result<std::optional<QString>>> MemoryCredentialStore::read(QString account)
{
    if (auto error = failure())
        co_return *error;
    const auto it = m_secrets.constFind(account);
    // An unknown account is a success holding no value, not an error.
    if (it == m_secrets.constEnd())
        co_return Ok{};
    co_return Ok{std::optional<QString>(*it)};
}

QCoro::Task<Result<void>> MemoryCredentialStore::write(QString account, QString secret)
{
    if (auto error = failure())
        co_return *error;
    m_secrets.insert(account, secret);
    co_return Ok{};
}

QCoro::Task<Result<void>> MemoryCredentialStore::remove(QString account)
{
    if (auto error = failure())
        co_return *error;
    // Removing an account that isn't stored succeeds too.
    m_secrets.remove(account);
    co_return Ok{};
}

} // namespace vantoro::test
