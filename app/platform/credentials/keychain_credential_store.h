/*
 * Passes a fixed service name and the given account to a new keychain job for each operation,
 * keeping no secret in the object itself.
 */
#pragma once

#include "platform/credentials/credential_store.h"

namespace vantoro {

// Secrets in the OS credential store through QtKeychain.
class KeychainCredentialStore final : public CredentialStore {
public:
    explicit KeychainCredentialStore(QString service);

    [[nodiscard]] QCoro::Task<Result<std::optional<QString>>> read(QString account) override;
    [[nodiscard]] QCoro::Task<Result<void>> write(QString account, QString secret) override;
    [[nodiscard]] QCoro::Task<Result<void>> remove(QString account) override;

private:
    // Changing this name makes entries saved under the old one unreachable.
    QString m_service;
};

} // namespace vantoro
