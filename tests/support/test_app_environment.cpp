/*
 * Builds an app environment whose service addresses all lead to one given URL, with in-memory
 * stores and a virtual clock. The environment owns these objects, while the struct keeps raw
 * pointers through which a test can reach them.
 */
#include "support/test_app_environment.h"

namespace vantoro::test {

namespace {

BuildSettings settingsOn(const QUrl& serviceUrl)
{
    BuildSettings settings = BuildSettings::defaults();
    settings.serviceBaseUrl = serviceUrl;
    settings.analyticsCollectorUrl = serviceUrl;
    settings.websiteUrl = serviceUrl;
    settings.versionInfoUrl = serviceUrl;
    settings.captchaScriptUrl = serviceUrl.resolved(QUrl(u"/captcha/provider.js"_qs));
    return settings;
}

} // namespace

TestAppEnvironment::TestAppEnvironment(const QUrl& serviceUrl)
{
    auto preferenceStore = std::make_unique<MemoryPreferenceStore>();
    auto credentialStore = std::make_unique<MemoryCredentialStore>();
    auto virtualClock = std::make_unique<VirtualClock>();
    // The raw pointers must be taken before the moves below, which leave the local unique_ptrs
    // null.
    preferences = preferenceStore.get();
    credentials = credentialStore.get();
    clock = virtualClock.get();
    environment = AppEnvironment{
        .settings = settingsOn(serviceUrl),
        .clock = std::move(virtualClock),
        .preferences = std::move(preferenceStore),
        .credentials = std::move(credentialStore),
        .httpClients = {},
    };
}

} // namespace vantoro::test
