#pragma once

#include "platform/credentials/credential_store.h"

#include <QHash>

#include <chrono>
#include <memory>

namespace vantoro {

class Clock;

// The OS credential store, or, where this machine has none or it does not answer in time
// (a keyring that asks for a password nobody types), memory for this run only: a secret is
// then forgotten at exit rather than written anywhere in the clear.
class FallbackCredentialStore final : public CredentialStore {
public:
    static constexpr std::chrono::seconds kAnswerLimit{10};

    FallbackCredentialStore(std::unique_ptr<CredentialStore> primary, Clock& clock);

    [[nodiscard]] QCoro::Task<Result<std::optional<QString>>> read(QString account) override;
    [[nodiscard]] QCoro::Task<Result<void>> write(QString account, QString secret) override;
    [[nodiscard]] QCoro::Task<Result<void>> remove(QString account) override;

private:
    // The primary store's answer, or a time-out `Error` once `kAnswerLimit` has passed.
    template<typename T>
    [[nodiscard]] QCoro::Task<Result<T>> withinLimit(QCoro::Task<Result<T>> call);
    [[nodiscard]] bool fellBack(const Failure& failure);

    std::shared_ptr<CredentialStore> m_primary;
    Clock& m_clock;
    bool m_primaryUnavailable = false;
    QHash<QString, QString> m_memory;
};

} // namespace vantoro
