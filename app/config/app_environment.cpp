/*
 * Builds the objects the app needs from its platform, then gives them up as ready-made dependency
 * providers. system() assembles the real ones, and takeProviders() moves them all out, which
 * leaves the environment spent.
 */
#include "config/app_environment.h"

#include "config/build_info.h"
#include "platform/credentials/fallback_credential_store.h"
#include "platform/credentials/keychain_credential_store.h"
#include "platform/preferences/json_file_preference_store.h"
#include "utils/clock.h"

namespace vantoro {

AppEnvironment AppEnvironment::system()
{
    BuildSettings settings = BuildSettings::fromEnvironment();
    // Must be worked out before the return statement, which moves from `settings`.
    const QString credentialService = credentialServiceName(settings);
    return AppEnvironment{
        .settings = std::move(settings),
        .clock = std::make_unique<SystemClock>(),
        .preferences = std::make_unique<JsonFilePreferenceStore>(JsonFilePreferenceStore::defaultFilePath()),
        .credentials
        = std::make_unique<FallbackCredentialStore>(std::make_unique<KeychainCredentialStore>(credentialService)),
        .httpClients = {},
    };
}

QString AppEnvironment::credentialServiceName(const BuildSettings& settings)
{
    const QString bundleId = QString::fromLatin1(build_info::kBundleId);
    if (settings.serviceBaseUrl == BuildSettings::defaults().serviceBaseUrl)
        return bundleId;
    return bundleId + u'@' + settings.serviceBaseUrl.host();
}

std::vector<DependencyProvider> AppEnvironment::takeProviders() &&
{
    // Order matters once a DependencyScope is built from this list: it drops its entries from the
    // back, so the settings and clock go after the HTTP client factory.
    std::vector<DependencyProvider> providers;
    providers.push_back(DependencyProvider::instance(std::make_unique<BuildSettings>(std::move(settings))));
    providers.push_back(DependencyProvider::instance(std::move(clock)));
    providers.push_back(DependencyProvider::instance(std::move(preferences)));
    providers.push_back(DependencyProvider::instance(std::move(credentials)));
    providers.push_back(DependencyProvider::instance(std::make_unique<HttpClientFactory>(std::move(httpClients))));
    return providers;
}

} // namespace vantoro
