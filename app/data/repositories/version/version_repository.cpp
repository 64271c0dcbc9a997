/*
 * Fetches the version and activity document and saves its macOS version details to the preferences
 * before handing the whole document back.
 */
#include "data/repositories/version/version_repository.h"

#include "data/services/api/version_api_service.h"
#include "data/services/preferences_service.h"

namespace vantoro {

VersionRepositoryImpl::VersionRepositoryImpl(VersionApi& api, PreferencesService& preferences)
    : m_api(api)
    , m_preferences(preferences)
{
}

QCoro::Task<Result<VersionActivityInfoResponseApiModel>> VersionRepositoryImpl::getVersionAndActivityInfo()
{
    // The watch is taken before the first await, so it can tell afterwards whether the repository
    // still exists.
    const LifetimeGuard::Watch repository = m_lifetime.watch();
    auto document = co_await m_api.getVersionAndActivityInfo();
    // An error or a destroyed repository returns the reply as it came, without reaching
    // m_preferences. No member is used after the save either, so one check is enough.
    if (!repository.alive() || document.error())
        co_return document;
    const VersionDetailApiModel mac = document.value().interview.versions.mac;
    // A failed save is logged by the preference service and changes nothing here.
    static_cast<void>(co_await m_preferences.saveVersionInfo(mac.latest, mac.min, mac.url));
    co_return document;
}

} // namespace vantoro
