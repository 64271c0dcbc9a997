#pragma once

#include "platform/preferences/preference_store.h"

#include <QHash>
#include <QSet>

namespace vantoro::test {

// Preferences held in memory, for tests and for runs that must leave no trace. Keys can be
// made to refuse writes, to exercise the failure paths of its users.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    [[nodiscard]] Result<std::optional<PreferenceValue>> value(const QString& key) override;
    [[nodiscard]] Result<void> setValue(const QString& key, PreferenceValue value) override;
    [[nodiscard]] Result<void> remove(const QString& key) override;
    [[nodiscard]] Result<QStringList> keys() override;

    void refuseWrites(const QString& key) { m_refused.insert(key); }
    void acceptWrites() { m_refused.clear(); }
    void failReads(bool fail) { m_failReads = fail; }

private:
    [[nodiscard]] static Error refusal(const QString& what);

    QHash<QString, PreferenceValue> m_values;
    QSet<QString> m_refused;
    bool m_failReads = false;
};

} // namespace vantoro::test
