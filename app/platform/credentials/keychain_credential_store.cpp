/*
 * Turns QtKeychain's signal-based jobs into awaitable results. Each operation builds a job with
 * makeJob(), awaits run() and maps the outcome: a missing entry is an empty success for read() and
 * a plain one for remove(), while other errors become failures. The job has to outlive run(),
 * because its error and text are read afterwards.
 */
#include "platform/credentials/keychain_credential_store.h"

#include <QCoroSignal>
#include <qt6keychain/keychain.h>

#include <memory>

namespace vantoro {

namespace {

// The coroutine may resume from inside the job's own finished signal, where a direct delete would
// destroy the sender while it is still emitting.
struct JobDeleter {
    void operator()(QKeychain::Job* job) const { job->deleteLater(); }
};

template<typename JobType>
using JobPtr = std::unique_ptr<JobType, JobDeleter>;

template<typename JobType>
JobPtr<JobType> makeJob(const QString& service, const QString& account)
{
    JobPtr<JobType> job(new JobType(service));
    // QtKeychain jobs delete themselves after finishing by default. That would leave the callers
    // reading a dead job and JobPtr deleting it a second time.
    job->setAutoDelete(false);
    job->setKey(account);
    return job;
}

// Runs a job and turns its failure into an `Error`; "not there" errors become the
// unavailable failure so callers can fall back.
QCoro::Task<std::optional<Failure>> run(QKeychain::Job* job)
{
    // Waiting begins only after start() returns, so this relies on the job emitting finished
    // later, from the event loop.
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
    switch (job->error()) {
    case QKeychain::NoError:
        co_return std::nullopt;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        co_return makeFailure<CredentialStoreUnavailableException>(job->errorString());
    case QKeychain::OtherError:
        // QtKeychain reports a missing Secret Service over D-Bus this way.
        if (job->errorString().contains(u"org.freedesktop"_qs) || job->errorString().contains(u"D-Bus"_qs)
            || job->errorString().contains(u"DBus"_qs))
            co_return makeFailure<CredentialStoreUnavailableException>(job->errorString());
        // An OtherError without these markers is a failure of this one request and becomes a
        // StorageException.
        break;
    default:
        break;
    }
    co_return makeFailure<StorageException>(u"Credential store: "_qs + job->errorString());
}

} // namespace

KeychainCredentialStore::KeychainCredentialStore(QString service)
    : m_service(std::move(service))
{
}

QCoro::Task<Result<std::optional<QString>>> KeychainCredentialStore::read(QString account)
{
    auto job = makeJob<QKeychain::ReadPasswordJob>(m_service, account);
    const auto failure = co_await run(job.get());
    // Tested before the failure, because run() reports a missing entry as a StorageException too.
    if (job->error() == QKeychain::EntryNotFound)
        co_return Ok{};
    if (failure)
        co_return Error{*failure};
    co_return Ok{std::optional<QString>(job->textData())};
}

QCoro::Task<Result<void>> KeychainCredentialStore::write(QString account, QString secret)
{
    auto job = makeJob<QKeychain::WritePasswordJob>(m_service, account);
    job->setTextData(secret);
    if (const auto failure = co_await run(job.get()))
        co_return Error{*failure};
    co_return Ok{};
}

QCoro::Task<Result<void>> KeychainCredentialStore::remove(QString account)
{
    auto job = makeJob<QKeychain::DeletePasswordJob>(m_service, account);
    const auto failure = co_await run(job.get());
    if (failure && job->error() != QKeychain::EntryNotFound)
        co_return Error{*failure};
    co_return Ok{};
}

} // namespace vantoro
