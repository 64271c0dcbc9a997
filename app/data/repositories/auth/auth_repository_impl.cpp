/*
 * Keeps the session token in memory beside its stored copy and hands it to the service client as a
 * bearer header. The first question about the session reads the store, and questions asked
 * meanwhile share that read. Both sign-ins meet in `completeSignIn`, which stores the token,
 * updates memory and then emits `changed`; `logout` does the same in reverse. The client calls
 * back into this object when a session has expired. Since the object can be destroyed while a
 * coroutine waits, code that touches members after a wait first checks a `QPointer`.
 */
#include "data/repositories/auth/auth_repository_impl.h"

#include "data/services/analytics/analytics_identity_service.h"
#include "data/services/analytics/app_analytics_service.h"
#include "data/services/api/auth_api_service.h"
#include "data/services/api/base_api_client.h"
#include "data/services/preferences_service.h"
#include "utils/detached.h"
#include "utils/general_exception.h"
#include "utils/logging.h"
#include "utils/notification/notification.h"

#include <QPointer>

namespace vantoro {

VANTORO_LOGGING_CATEGORY(lcAuthRepositoryImpl, "AuthRepositoryImpl")

namespace {

QString outcomeOf(const Result<void>& result)
{
    return result.ok() ? u"success"_qs : u"failure"_qs;
}

// What a sign-in yields when the repository was destroyed while it waited, as there is no longer a
// state to sign in to.
Error disposedError()
{
    return Error{makeFailure<GeneralException>(u"The sign-in repository was closed"_qs)};
}

} // namespace

AuthRepositoryImpl::AuthRepositoryImpl(AuthApi& api, PreferencesService& preferences, BaseApiClient& client,
                                       AnalyticsIdentityService& analyticsIdentity, AppAnalyticsService& analytics,
                                       QObject* parent)
    : AuthRepository(parent)
    , m_api(api)
    , m_preferences(preferences)
    , m_client(client)
    , m_analyticsIdentity(analyticsIdentity)
    , m_analytics(analytics)
{
    // The hooks capture a bare `this`, so they must not outlive the object; the destructor
    // replaces all three with empty ones.
    m_client.setAuthHeaderProvider([this] { return authHeader(); });
    m_client.setLogoutHandler([this] { handleLogoutFromApiClient(); });
    m_client.setLoginNavigationHandler([this] { handleNavigateToLogin(); });
}

AuthRepositoryImpl::~AuthRepositoryImpl()
{
    m_client.setAuthHeaderProvider({});
    m_client.setLogoutHandler({});
    m_client.setLoginNavigationHandler({});
}

QCoro::Task<bool> AuthRepositoryImpl::isAuthenticated()
{
    if (m_authenticated)
        co_return *m_authenticated;
    if (m_pendingLoad) {
        // A copy shares its outcome with the original and stays usable after `loadSignedInState`
        // resets the member, or after the repository itself is gone.
        const Completer<bool> load = *m_pendingLoad;
        co_return co_await load.future();
    }
    co_return co_await loadSignedInState();
}

QCoro::Task<bool> AuthRepositoryImpl::loadSignedInState()
{
    Completer<bool> load;
    m_pendingLoad = load;
    // Noted before the read starts, so that a sign-in or sign-out during the wait can be noticed
    // afterwards.
    const quint64 generation = m_stateGeneration.current();
    const QPointer<AuthRepositoryImpl> self(this);
    const auto token = co_await m_preferences.fetchToken();
    // The waiters hold their own copies of the completer and would wait forever if it were left
    // unfinished; they are told "not signed in" without touching a member.
    if (!self) {
        load.complete(false);
        co_return false;
    }
    // A failed read leaves `m_authenticated` unset, so this question is answered with false but
    // the next one reads the store again.
    if (const Error* error = token.error()) {
        qCCritical(lcAuthRepositoryImpl).noquote()
            << "Failed to fetch the token from the preference store:" << error->error->toString();
    } else if (m_stateGeneration.isCurrent(generation)) {
        // Reached only if the state did not change during the read. Otherwise a sign-in finished
        // meanwhile would be overwritten by the older stored value, for instance by "no token".
        m_token = token.value();
        m_authenticated = m_token.has_value();
    }
    m_pendingLoad.reset();
    // Taken from the member, not from the token just read, so a sign-in that overtook the read is
    // reported as true.
    const bool authenticated = m_authenticated.value_or(false);
    load.complete(authenticated);
    co_return authenticated;
}

QCoro::Task<std::optional<QString>> AuthRepositoryImpl::authHeader()
{
    // A request must never go out without the token merely because it was not read yet: its
    // 401 would sign the user out and erase a valid stored token.
    const QPointer<AuthRepositoryImpl> self(this);
    // Awaited for its effect of filling `m_token`; the answer is not needed, as the token itself
    // is checked next.
    co_await isAuthenticated();
    if (!self || !m_token)
        co_return std::nullopt;
    co_return u"Bearer "_qs + *m_token;
}

void AuthRepositoryImpl::handleLogoutFromApiClient()
{
    // The navigation to "/login" that follows must already find the user signed out: a router
    // that still saw the session would send the user on to "/", and then to "/landing" once
    // the sign-out was stored.
    setSignedInState(std::nullopt);
    // `logout` clears the memory only after the store has answered, which is why the state was
    // cleared above. It also emits `changed`, which `setSignedInState` does not.
    runDetached(this, logout());
    if (const auto& provider = toastContextProvider()) {
        if (provider() && notificationManager())
            notificationManager()->showErrorToast(QString::fromUtf16(kSessionExpiredMessage));
    }
}

void AuthRepositoryImpl::handleNavigateToLogin()
{
    if (const auto& navigate = onNavigateToLogin())
        navigate();
}

QCoro::Task<Result<void>> AuthRepositoryImpl::requestSmsCode(QString phone, CaptchaRequest captcha)
{
    trackAuthAction(u"request_sms_code_submitted"_qs);
    const CaptchaRequestApiModel proof = toApiModel(captcha);
    const QPointer<AuthRepositoryImpl> self(this);
    // The service's answer reaches the caller even if the repository is gone by then; only the
    // tracking is dropped.
    Result<void> sent = co_await m_api.requestSmsCode(phone, proof);
    if (self)
        trackAuthAction(u"request_sms_code_result"_qs, outcomeOf(sent));
    co_return sent;
}

QCoro::Task<Result<void>> AuthRepositoryImpl::smsLogin(QString phone, QString code)
{
    trackAuthAction(u"sms_login_submitted"_qs);
    const QPointer<AuthRepositoryImpl> self(this);
    auto response = co_await m_api.smsLogin(phone, code);
    if (!self)
        co_return disposedError();
    co_return co_await completeSignIn(std::move(response), u"sms_login_result"_qs);
}

QCoro::Task<Result<void>> AuthRepositoryImpl::phoneAuthLogin(QString accessToken, QString platform)
{
    trackAuthAction(u"phone_auth_login_submitted"_qs);
    const QPointer<AuthRepositoryImpl> self(this);
    auto response = co_await m_api.phoneAuthLogin(accessToken, platform);
    if (!self)
        co_return disposedError();
    co_return co_await completeSignIn(std::move(response), u"phone_auth_login_result"_qs);
}

QCoro::Task<Result<void>> AuthRepositoryImpl::completeSignIn(Result<LoginResponse> response, QString resultAction)
{
    // A refused sign-in changes neither the store nor the memory, and `changed` stays silent.
    if (const Error* error = response.error()) {
        trackAuthAction(resultAction, u"failure"_qs);
        co_return *error;
    }
    const LoginResponse login = response.value();
    const QPointer<AuthRepositoryImpl> self(this);
    const Result<void> stored = co_await m_preferences.saveToken(login.token);
    if (!self)
        co_return disposedError();
    // Without the stored token the user stays signed in for this run only.
    if (const Error* error = stored.error())
        qCCritical(lcAuthRepositoryImpl).noquote() << "Failed to store token" << error->error->toString();
    // Memory and analytics identity are updated before `changed`, so its listeners already find
    // the new user.
    setSignedInState(login.token);
    m_analyticsIdentity.setAnalyticsDistinctId(login.analyticsDistinctId);
    emit changed();
    trackAuthAction(resultAction, u"success"_qs);
    co_return Ok{};
}

QCoro::Task<Result<void>> AuthRepositoryImpl::logout()
{
    qCInfo(lcAuthRepositoryImpl) << "User logged out";
    const QPointer<AuthRepositoryImpl> self(this);
    Result<void> removed = co_await m_preferences.saveToken(std::nullopt);
    if (!self)
        co_return removed;
    // A failed removal is logged and returned, but the sign-out in memory goes on.
    if (const Error* error = removed.error())
        qCCritical(lcAuthRepositoryImpl).noquote() << "Failed to clear stored auth token" << error->error->toString();
    m_analyticsIdentity.resetForLogout();
    setSignedInState(std::nullopt);
    emit changed();
    co_return removed;
}

void AuthRepositoryImpl::setSignedInState(std::optional<QString> token)
{
    // Marks reads already under way as outdated. Callers emit `changed` themselves, once
    // everything else is up to date.
    m_stateGeneration.invalidate();
    m_authenticated = token.has_value();
    m_token = std::move(token);
}

void AuthRepositoryImpl::trackAuthAction(const QString& action, const std::optional<QString>& result)
{
    runDetached(this, m_analytics.trackAuthAction(action, result));
}

} // namespace vantoro
