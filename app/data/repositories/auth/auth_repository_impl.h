#pragma once

#include "data/repositories/auth/auth_repository.h"
#include "data/services/api/model/auth/login_response.h"
#include "utils/completer.h"
#include "utils/generation.h"

#include <optional>

namespace vantoro {

class AnalyticsIdentityService;
class AppAnalyticsService;
class AuthApi;
class BaseApiClient;
class PreferencesService;

// Keeps the session token in the credential store and in memory, lends it to the service
// client, and signs the user out when the service says the session has expired.
class AuthRepositoryImpl final : public AuthRepository {
    Q_OBJECT

public:
    // Shown in Chinese whatever the language setting.
    static constexpr auto kSessionExpiredMessage = u"登录已过期，请重新登录";

    // Installs the token and session-expiry hooks into `client`, and takes them out again when
    // destroyed.
    AuthRepositoryImpl(AuthApi& api, PreferencesService& preferences, BaseApiClient& client,
                       AnalyticsIdentityService& analyticsIdentity, AppAnalyticsService& analytics,
                       QObject* parent = nullptr);
    ~AuthRepositoryImpl() override;
    AuthRepositoryImpl(const AuthRepositoryImpl&) = delete;
    AuthRepositoryImpl& operator=(const AuthRepositoryImpl&) = delete;
    AuthRepositoryImpl(AuthRepositoryImpl&&) = delete;
    AuthRepositoryImpl& operator=(AuthRepositoryImpl&&) = delete;

    [[nodiscard]] QCoro::Task<bool> isAuthenticated() override;
    [[nodiscard]] QCoro::Task<Result<void>> requestSmsCode(QString phone, CaptchaRequest captcha) override;
    [[nodiscard]] QCoro::Task<Result<void>> smsLogin(QString phone, QString code) override;
    [[nodiscard]] QCoro::Task<Result<void>> phoneAuthLogin(QString accessToken, QString platform) override;
    [[nodiscard]] QCoro::Task<Result<void>> logout() override;

private:
    [[nodiscard]] QCoro::Task<bool> loadSignedInState();
    [[nodiscard]] QCoro::Task<std::optional<QString>> authHeader();
    void handleLogoutFromApiClient();
    void handleNavigateToLogin();
    [[nodiscard]] QCoro::Task<Result<void>> completeSignIn(Result<LoginResponse> response, QString resultAction);
    // Signed in with `token`, or signed out when there is none.
    void setSignedInState(std::optional<QString> token);
    void trackAuthAction(const QString& action, const std::optional<QString>& result = std::nullopt);

    AuthApi& m_api;
    PreferencesService& m_preferences;
    BaseApiClient& m_client;
    AnalyticsIdentityService& m_analyticsIdentity;
    AppAnalyticsService& m_analytics;

    // Unknown until the stored token was read; then true exactly when a token is held.
    std::optional<bool> m_authenticated;
    std::optional<QString> m_token;
    // Every sign-in and sign-out makes the token reads under way stale.
    Generation m_stateGeneration;
    // The token read under way, which later askers wait for instead of reading again.
    std::optional<Completer<bool>> m_pendingLoad;
};

} // namespace vantoro
