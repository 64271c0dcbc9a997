/*
 * Each operation consults the switches first, so a change applies from the next call, and a failed
 * call leaves the stored secrets untouched.
 */
#pragma once

#include "platform/credentials/credential_store.h"

#include <QHash>

namespace vantoro::test {

// Secrets in memory, with switches for an absent store and a store that refuses.
class MemoryCredentialStore final : public CredentialStore {
public:
    [[nodiscard]] QCoro::Task<Result<std::optional<QString>>> read(QString account) override;
    [[nodiscard]] QCoro::Task<Result<void>> write(QString account, QString secret) override;
    [[nodiscard]] QCoro::Task<Result<void>> remove(QString account) override;

    void setUnavailable(bool unavailable) { m_unavailable = unavailable; }
    void setRefusing(bool refusing) { m_refusing = refusing; }
    // Bypasses the switches, so a test can inspect the contents while calls are failing.
    [[nodiscard]] const QHash<QString, QString>& secrets() const { return m_secrets; }

private:
    [[nodiscard]] std::optional<Error> failure() const;

    // Keyed by account; a second write replaces the first secret.
    QHash<QString, QString> m_secrets;
    bool m_unavailable = false;
    bool m_refusing = false;
};

} // namespace vantoro::test
