#include "platform/windows/windows_legacy_preferences_migrator.h"

namespace vantoro {

WindowsLegacyPreferencesMigrator::WindowsLegacyPreferencesMigrator(bool isWindows)
    : m_isWindows(isWindows)
{
}

QCoro::Task<WindowsLegacyPreferencesMigrationResult> WindowsLegacyPreferencesMigrator::migrate()
{
    // No Windows edition is built from this tree, so there is never anything to move.
    co_return m_isWindows ? WindowsLegacyPreferencesMigrationResult::nothingToMigrate
                          : WindowsLegacyPreferencesMigrationResult::notWindows;
}

} // namespace vantoro
