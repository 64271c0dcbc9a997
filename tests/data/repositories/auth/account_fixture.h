#pragma once

#include "data/repositories/auth/auth_repository_impl.h"
#include "data/services/analytics/analytics_identity_service.h"
#include "data/services/analytics/app_analytics_service.h"
#include "data/services/api/api_test_fixture.h"
#include "data/services/api/auth_api_service.h"
#include "data/services/api/user_api_service.h"
#include "data/services/preferences_service.h"
#include "support/fake_account_routes.h"
#include "support/memory_credential_store.h"
#include "support/memory_preference_store.h"
#include "support/run_task.h"
#include "utils/completer.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantoro::test {

// Secrets in memory whose reads and removals a test can hold. A held read answers with what
// was stored when it was asked, like a store that answered before a later write.
class GatedCredentialStore final : public CredentialStore {
public:
    [[nodiscard]] QCoro::Task<Result<std::optional<QString>>> read(QString account) override
    {
        ++reads;
        auto value = co_await memory.read(account);
        if (readGate) {
            const Completer<bool> gate = *readGate;
            co_await gate.future();
        }
        co_return value;
    }

    [[nodiscard]] QCoro::Task<Result<void>> write(QString account, QString secret) override
    {
        co_return co_await memory.write(account, secret);
    }

    [[nodiscard]] QCoro::Task<Result<void>> remove(QString account) override
    {
        if (removalGate) {
            const Completer<bool> gate = *removalGate;
            co_await gate.future();
        }
        co_return co_await memory.remove(account);
    }

    MemoryCredentialStore memory;
    std::optional<Completer<bool>> readGate;
    std::optional<Completer<bool>> removalGate;
    int reads = 0;
};

// Keeps the sign-in actions instead of sending them, as "action" or "action:result".
class SignInActionRecorder final : public AppAnalyticsService {
public:
    [[nodiscard]] QCoro::Task<bool> track(QString eventName, AnalyticsProperties properties) override
    {
        QString entry = eventName + u' ' + properties.value(u"action"_qs).toString();
        if (const QVariant result = properties.value(u"result"_qs); result.isValid())
            entry += u':' + result.toString();
        actions.append(entry);
        co_return true;
    }

    QStringList actions;
};

// The sign-in repository over a real service client that talks to the fake service's
// account routes, with its token in memory.
struct AccountFixture {
    AccountFixture() { routes.installOn(api.service); }

    // Puts `token` where a previous run would have left it.
    void storeToken(const QString& token)
    {
        ASSERT_TRUE(runTask(credentials.memory.write(QString::fromUtf16(PreferencesService::kTokenKey), token)).ok());
    }
    [[nodiscard]] std::optional<QString> storedToken() const
    {
        const auto& secrets = credentials.memory.secrets();
        const auto found = secrets.constFind(QString::fromUtf16(PreferencesService::kTokenKey));
        return found == secrets.constEnd() ? std::nullopt : std::optional<QString>(*found);
    }
    [[nodiscard]] std::string authorizationOf(std::size_t request)
    {
        return api.service.requests().all().at(request).header("authorization").value_or("none");
    }

    ApiFixture api;
    FakeAccountRoutes routes;
    MemoryPreferenceStore preferences;
    GatedCredentialStore credentials;
    PreferencesService preferencesService{preferences, credentials};
    AnalyticsIdentityService identity{preferences};
    SignInActionRecorder analytics;
    AuthApiImpl authApi{api.client};
    UserApiImpl userApi{api.client};
    AuthRepositoryImpl auth{authApi, preferencesService, api.client, identity, analytics};
    QSignalSpy authChanged{&auth, &AuthRepository::changed};
};

} // namespace vantoro::test
