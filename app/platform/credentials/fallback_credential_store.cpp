#include "platform/credentials/fallback_credential_store.h"

#include "utils/logging.h"

namespace vantoro {

VANTORO_LOGGING_CATEGORY(lcCredentialStore, "CredentialStore")

FallbackCredentialStore::FallbackCredentialStore(std::unique_ptr<CredentialStore> primary)
    : m_primary(std::move(primary))
{
}

bool FallbackCredentialStore::fellBack(const Failure& failure)
{
    if (!dynamic_cast<const CredentialStoreUnavailableException*>(failure.get()))
        return false;
    if (!m_primaryUnavailable) {
        m_primaryUnavailable = true;
        qCWarning(lcCredentialStore) << "No credential store on this machine; secrets are kept for this run only:"
                                     << failure->toString();
    }
    return true;
}

QCoro::Task<Result<std::optional<QString>>> FallbackCredentialStore::read(QString account)
{
    if (!m_primaryUnavailable) {
        auto stored = co_await m_primary->read(account);
        if (!stored.error() || !fellBack(stored.failure()))
            co_return stored;
    }
    const auto it = m_memory.constFind(account);
    if (it == m_memory.constEnd())
        co_return Ok{};
    co_return Ok{std::optional<QString>(*it)};
}

QCoro::Task<Result<void>> FallbackCredentialStore::write(QString account, QString secret)
{
    if (!m_primaryUnavailable) {
        auto written = co_await m_primary->write(account, secret);
        if (!written.error() || !fellBack(written.failure()))
            co_return written;
    }
    m_memory.insert(account, secret);
    co_return Ok{};
}

QCoro::Task<Result<void>> FallbackCredentialStore::remove(QString account)
{
    if (!m_primaryUnavailable) {
        auto removed = co_await m_primary->remove(account);
        if (!removed.error() || !fellBack(removed.failure()))
            co_return removed;
    }
    m_memory.remove(account);
    co_return Ok{};
}

} // namespace vantoro
