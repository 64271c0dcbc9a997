#pragma once

#include "platform/credentials/credential_store.h"

#include <QHash>

#include <memory>

namespace vantoro {

// The OS credential store, or, where this machine has none, memory for this run only:
// a secret is then forgotten at exit rather than written anywhere in the clear.
class FallbackCredentialStore final : public CredentialStore {
public:
    explicit FallbackCredentialStore(std::unique_ptr<CredentialStore> primary);

    [[nodiscard]] QCoro::Task<Result<std::optional<QString>>> read(QString account) override;
    [[nodiscard]] QCoro::Task<Result<void>> write(QString account, QString secret) override;
    [[nodiscard]] QCoro::Task<Result<void>> remove(QString account) override;

private:
    [[nodiscard]] bool fellBack(const Failure& failure);

    std::unique_ptr<CredentialStore> m_primary;
    bool m_primaryUnavailable = false;
    QHash<QString, QString> m_memory;
};

} // namespace vantoro
