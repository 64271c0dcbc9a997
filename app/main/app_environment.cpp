#include "main/app_environment.h"

#include "config/build_info.h"
#include "platform/credentials/fallback_credential_store.h"
#include "platform/credentials/keychain_credential_store.h"
#include "platform/preferences/json_file_preference_store.h"
#include "ui/core/platform/app_platform.h"
#include "utils/clock.h"

namespace vantoro {

namespace {

// Empty for the production service, "@" and the host for any other.
QString serviceSuffix(const BuildSettings& settings)
{
    if (settings.serviceBaseUrl == BuildSettings::defaults().serviceBaseUrl)
        return {};
    return u'@' + settings.serviceBaseUrl.host();
}

} // namespace

AppEnvironment AppEnvironment::system()
{
    BuildSettings settings = BuildSettings::fromEnvironment();
    const QString credentialService = credentialServiceName(settings, AppPlatform::current().isDesktop());
    const QString preferenceFile = preferenceFilePath(settings);
    // The scope keeps the clock longer than the credential store that times its calls with it.
    auto clock = std::make_unique<SystemClock>();
    auto credentials = std::make_unique<FallbackCredentialStore>(
        std::make_unique<KeychainCredentialStore>(credentialService), *clock);
    return AppEnvironment{
        .settings = std::move(settings),
        .clock = std::move(clock),
        .preferences = std::make_unique<JsonFilePreferenceStore>(preferenceFile),
        .credentials = std::move(credentials),
        .httpClients = {},
    };
}

QString AppEnvironment::credentialServiceName(const BuildSettings& settings, bool desktop)
{
    // The phone edition's preference file is apart by its application name; its session is
    // apart by this, so that signing out of one edition leaves the other signed in.
    const QString edition = desktop ? QString() : u".phone"_qs;
    return QString::fromLatin1(build_info::kBundleId) + edition + serviceSuffix(settings);
}

QString AppEnvironment::preferenceFilePath(const BuildSettings& settings)
{
    const QString suffix = serviceSuffix(settings);
    const QString production = JsonFilePreferenceStore::defaultFilePath();
    if (suffix.isEmpty())
        return production;
    return production.chopped(5) + suffix + u".json"_qs;
}

std::vector<DependencyProvider> AppEnvironment::takeProviders() &&
{
    std::vector<DependencyProvider> providers;
    providers.push_back(DependencyProvider::instance(std::make_unique<BuildSettings>(std::move(settings))));
    providers.push_back(DependencyProvider::instance(std::move(clock)));
    providers.push_back(DependencyProvider::instance(std::move(preferences)));
    providers.push_back(DependencyProvider::instance(std::move(credentials)));
    providers.push_back(DependencyProvider::instance(std::make_unique<HttpClientFactory>(std::move(httpClients))));
    return providers;
}

} // namespace vantoro
