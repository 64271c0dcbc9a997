#pragma once

#include "utils/result.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace vantoro {

// The operating system's store of secrets, by account name under the app's service name.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    // An account with no secret yields an empty `Ok`.
    [[nodiscard]] virtual QCoro::Task<Result<std::optional<QString>>> read(QString account) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<void>> write(QString account, QString secret) = 0;
    // Removing an account with no secret succeeds.
    [[nodiscard]] virtual QCoro::Task<Result<void>> remove(QString account) = 0;

protected:
    CredentialStore() = default;
};

// The store is not there at all (no secret service on this machine), as opposed to a store
// that refused one request.
class CredentialStoreUnavailableException final : public Exception {
public:
    explicit CredentialStoreUnavailableException(QString reason);

    [[nodiscard]] QString toString() const override;

private:
    QString m_reason;
};

} // namespace vantoro
