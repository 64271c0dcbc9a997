#pragma once

#include <QCoroTask>

namespace vantoro {

enum class WindowsLegacyPreferencesMigrationResult { notWindows, nothingToMigrate };

// Moves the preferences of the old Windows program at start-up. Everywhere but Windows it
// returns at once and touches nothing.
class WindowsLegacyPreferencesMigrator {
public:
    explicit WindowsLegacyPreferencesMigrator(bool isWindows);

    [[nodiscard]] QCoro::Task<WindowsLegacyPreferencesMigrationResult> migrate();

private:
    bool m_isWindows;
};

} // namespace vantoro
