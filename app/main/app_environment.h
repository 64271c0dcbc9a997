#pragma once

#include "config/build_settings.h"
#include "config/dependency_scope.h"
#include "platform/credentials/credential_store.h"
#include "platform/preferences/preference_store.h"
#include "utils/clock.h"
#include "utils/http_client_factory.h"

#include <memory>
#include <vector>

namespace vantoro {

// What the app takes from the machine it runs on. Tests and tools hand in their own: memory
// stores, a virtual clock, a service on 127.0.0.1.
struct AppEnvironment {
    BuildSettings settings{};
    std::unique_ptr<Clock> clock{};
    std::unique_ptr<PreferenceStore> preferences{};
    std::unique_ptr<CredentialStore> credentials{};
    HttpClientFactory httpClients{};

    // The build's settings with the environment's overrides, the wall clock, the preference
    // file and the OS credential store.
    [[nodiscard]] static AppEnvironment system();

    // Where the session and the preferences are kept: the production service's under the app's
    // own names, any other service's (a sandbox, a staging host) under names of its own, so that
    // its session and analytics identity never mix with the real ones; the phone edition's
    // session under a name of its own too.
    [[nodiscard]] static QString credentialServiceName(const BuildSettings& settings, bool desktop);
    [[nodiscard]] static QString preferenceFilePath(const BuildSettings& settings);

    // The scope's first entries, which every shared service may read.
    [[nodiscard]] std::vector<DependencyProvider> takeProviders() &&;
};

} // namespace vantoro
