#pragma once

#include "main/app_environment.h"
#include "support/memory_credential_store.h"
#include "support/memory_preference_store.h"
#include "support/virtual_clock.h"

#include <QUrl>

namespace vantoro::test {

// The app's environment on this machine only: every address on `serviceUrl` (a fake service
// on 127.0.0.1), stores in memory and a virtual clock. The pointers stay valid while the
// scope that takes the environment lives.
struct TestAppEnvironment {
    explicit TestAppEnvironment(const QUrl& serviceUrl);

    MemoryPreferenceStore* preferences = nullptr;
    MemoryCredentialStore* credentials = nullptr;
    VirtualClock* clock = nullptr;
    AppEnvironment environment{};
};

} // namespace vantoro::test
