/*
 * Wires an API client to a fake service, scripted app facts, a virtual clock and a log of session
 * hooks, so a test can steer a call from both ends. A test sets the public fields and then calls
 * the client; the header and token callbacks read those fields when they run, and the logout and
 * login hooks append to the log in the order they fire.
 */
#pragma once

#include "data/services/analytics/default_app_device_info_provider.h"
#include "data/services/api/api_client_impl.h"
#include "data/services/app_info/app_info_provider.h"
#include "support/fake_service.h"
#include "support/test_certificate.h"
#include "support/virtual_clock.h"
#include "utils/completer.h"

namespace vantoro::test {

// App facts that a test decides: valid by default, or failing validation.
class ScriptedAppInfo final : public AppInfoProvider {
public:
    bool valid = true;

    [[nodiscard]] QCoro::Task<Result<AppInfoSnapshot>> getAppInfo() override
    {
        if (!valid)
            co_return Error{makeFailure<FormatException>(u"Package build number is not numeric"_qs)};
        co_return Ok{AppInfoSnapshot{.version = u"2.3.0"_qs,
                                     .buildNumber = 57,
                                     .buildNumberText = u"57"_qs,
                                     .platform = u"macos"_qs,
                                     .channel = u"mac_dmg"_qs}};
    }
};

// A client of a fake service, with hooks that log what they were asked to do.
struct ApiFixture {
    explicit ApiFixture(FakeService::Transport transport = FakeService::Transport::Http,
                        QList<QSslCertificate> trusted = {})
        : service(transport)
        , client(ApiClientConfig::fromBaseUrl(service.baseUrl()), HttpClientFactory(std::move(trusted)), deviceInfo,
                 appInfo, clock, [this]() -> QCoro::Task<vantoro::HttpHeaders> {
                     // Tests may keep the headers from being ready until they say so.
                     if (headersGate)
                         co_await headersGate->future();
                     co_return vantoro::HttpHeaders{{u"X-Analytics-Anonymous-Id"_qs, u"anon_1"_qs},
                                                    {u"X-Analytics-Trigger-Source"_qs, u"app"_qs}};
                 })
    {
        // The token is read each time the provider runs, so a test can change it between requests.
        // An empty token gives no value at all rather than a bare "Bearer ".
        client.setAuthHeaderProvider([this]() -> QCoro::Task<std::optional<QString>> {
            if (token.isEmpty())
                co_return std::nullopt;
            co_return u"Bearer "_qs + token;
        });
        client.setLogoutHandler([this] { hooks.append(u"logout"_qs); });
        client.setLoginNavigationHandler([this] { hooks.append(u"login"_qs); });
    }

    FakeService service;
    DefaultAppDeviceInfoProvider deviceInfo;
    ScriptedAppInfo appInfo;
    VirtualClock clock;
    // While this is empty the headers are ready at once. A test emplaces it before the request and
    // completes it to let the headers through; the completed value itself is ignored.
    std::optional<Completer<bool>> headersGate;
    QString token = u"tok-123"_qs;
    QStringList hooks;
    // Declared last, so it is built after everything it is given and destroyed before the fields
    // its callbacks use.
    ApiClientImpl client;
};

} // namespace vantoro::test
