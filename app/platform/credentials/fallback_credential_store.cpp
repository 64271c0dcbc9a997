/*
 * Keeps secrets in the primary store until that store is unavailable or too slow, then in
 * m_memory. Each operation asks the primary through withinLimit() and lets fellBack() judge a
 * failure; only a yes leads on to the memory branch, and other failures go back to the caller.
 * m_primaryUnavailable is never reset, so after the switch the primary is not asked again.
 */
#include "platform/credentials/fallback_credential_store.h"

#include "utils/deadline.h"
#include "utils/logging.h"
#include "utils/run_tracked.h"
#include "utils/timeout_exception.h"

namespace vantoro {

VANTORO_LOGGING_CATEGORY(lcCredentialStore, "CredentialStore")

FallbackCredentialStore::FallbackCredentialStore(std::unique_ptr<CredentialStore> primary, Clock& clock)
    : m_primary(std::move(primary))
    , m_clock(clock)
{
}

template<typename T>
QCoro::Task<Result<T>> FallbackCredentialStore::withinLimit(QCoro::Task<Result<T>> call)
{
    // A call that times out goes on by itself, on a store kept for it, and its late answer is
    // dropped.
    Result<T> timedOut
        = Error{makeFailure<TimeoutException>(u"The credential store did not answer"_qs, kAnswerLimit)};
    co_return co_await awaitWithDeadline(runTracked(std::move(call), m_primary), m_clock, kAnswerLimit,
                                         std::move(timedOut));
}

bool FallbackCredentialStore::fellBack(const Failure& failure)
{
    // The failure's dynamic type decides. A refusal of one request, such as a StorageException,
    // returns false and leaves the primary in use.
    const bool unavailable = dynamic_cast<const CredentialStoreUnavailableException*>(failure.get()) != nullptr;
    if (!unavailable && !dynamic_cast<const TimeoutException*>(failure.get()))
        return false;
    // Several calls may be waiting when the store fails; the first one flips the flag and logs,
    // the others just fall back.
    if (!m_primaryUnavailable) {
        m_primaryUnavailable = true;
        qCWarning(lcCredentialStore).noquote()
            << (unavailable ? u"No credential store on this machine"_qs
                            : u"The credential store did not answer in time"_qs)
            << u"; secrets are kept for this run only:"_qs << failure->toString();
    }
    return true;
}

QCoro::Task<Result<std::optional<QString>>> FallbackCredentialStore::read(QString account)
{
    if (!m_primaryUnavailable) {
        auto stored = co_await withinLimit(m_primary->read(account));
        if (!stored.error() || !fellBack(stored.failure()))
            co_return stored;
    }
    // Nothing is copied over at the switch, so an account saved only in the primary store reads as
    // having no secret here.
    const auto it = m_memory.constFind(account);
    if (it == m_memory.constEnd())
        co_return Ok{};
    co_return Ok{std::optional<QString>(*it)};
}

QCoro::Task<Result<void>> FallbackCredentialStore::write(QString account, QString secret)
{
    if (!m_primaryUnavailable) {
        auto written = co_await withinLimit(m_primary->write(account, secret));
        if (!written.error() || !fellBack(written.failure()))
            co_return written;
    }
    // Reached also by the very write that found the primary unavailable, so that call still
    // succeeds.
    m_memory.insert(account, secret);
    co_return Ok{};
}

QCoro::Task<Result<void>> FallbackCredentialStore::remove(QString account)
{
    if (!m_primaryUnavailable) {
        auto removed = co_await withinLimit(m_primary->remove(account));
        if (!removed.error() || !fellBack(removed.failure()))
            co_return removed;
    }
    m_memory.remove(account);
    co_return Ok{};
}

} // namespace vantoro
