#pragma once

#include "platform/preferences/preference_store.h"

#include <nlohmann/json.hpp>

namespace vantoro {

// Preferences kept in one JSON object in a file. Every write replaces the file atomically,
// so a crash leaves the old or the new file, never a torn one; a write that does not reach
// the disk whole (a full disk) is an error and leaves the old file.
class JsonFilePreferenceStore final : public PreferenceStore {
public:
    explicit JsonFilePreferenceStore(QString filePath);

    // The store of this app: "preferences.json" under the app data directory.
    [[nodiscard]] static QString defaultFilePath();

    [[nodiscard]] Result<std::optional<PreferenceValue>> value(const QString& key) override;
    [[nodiscard]] Result<void> setValue(const QString& key, PreferenceValue value) override;
    [[nodiscard]] Result<void> remove(const QString& key) override;
    [[nodiscard]] Result<QStringList> keys() override;

private:
    [[nodiscard]] Result<void> load();
    [[nodiscard]] Result<void> save(const nlohmann::ordered_json& document);

    QString m_filePath;
    std::optional<nlohmann::ordered_json> m_document; // loaded on first use
};

} // namespace vantoro
