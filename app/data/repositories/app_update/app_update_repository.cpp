/*
 * Answers update checks from a remembered decision while it is fresh, and otherwise asks the
 * service with the app's version, build, locale and anonymous install id. A check reads the app
 * info first, then sends the request, then keeps the decision with its arrival time. A failure in
 * either step is returned as it came and leaves the remembered decision in place.
 */
#include "data/repositories/app_update/app_update_repository.h"

#include "data/services/analytics/analytics_identity_service.h"
#include "data/services/api/app_update_api_service.h"
#include "data/services/app_info/app_info_provider.h"
#include "utils/clock.h"

#include <QLocale>

namespace vantoro {

AppUpdateRepositoryImpl::AppUpdateRepositoryImpl(AppUpdateApi& api, AppInfoProvider& appInfo,
                                                 AnalyticsIdentityService& identity, Clock& clock, LocaleSource locale)
    : m_api(api)
    , m_appInfo(appInfo)
    , m_identity(identity)
    , m_clock(clock)
    , m_locale(std::move(locale))
{
}

QString AppUpdateRepositoryImpl::systemLocaleTag(const QStringList& systemLanguages, const QString& appLanguage)
{
    // "C" and anything else that names no language read as the C locale.
    if (systemLanguages.isEmpty() || QLocale(systemLanguages.first()).language() == QLocale::C)
        return appLanguage;
    return systemLanguages.first();
}

QCoro::Task<Result<AppInfoSnapshot>> AppUpdateRepositoryImpl::getCurrentAppInfo()
{
    co_return co_await m_appInfo.getAppInfo();
}

QCoro::Task<Result<AppUpdateDecision>> AppUpdateRepositoryImpl::checkForUpdate(bool forceRefresh)
{
    // The lifetime counts from the reply's arrival and its end is excluded: with 3600 seconds, a
    // decision fetched at 12:00:00 answers until just before 13:00:00, when a new request goes
    // out.
    if (!forceRefresh && m_cached && m_clock.now() < m_cached->fetchedAt.addSecs(m_cached->decision.cacheTtlSeconds))
        co_return Ok{AppUpdateDecision(m_cached->decision)};

    const Result<AppInfoSnapshot> appInfo = co_await m_appInfo.getAppInfo();
    if (const Error* error = appInfo.error())
        co_return *error;
    AppUpdateCheckRequestApiModel request;
    request.version = appInfo.value().version;
    request.build = appInfo.value().buildNumber;
    // Asked anew for each request, so a language changed while the app runs reaches the next
    // check.
    request.locale = m_locale();
    request.installIdHash = m_identity.getOrCreateAnonymousId();

    const auto response = co_await m_api.checkForUpdate(std::move(request));
    if (const Error* error = response.error())
        co_return *error;
    // The last reply to arrive wins, as overlapping checks are not merged.
    m_cached = Cached{response.value().toDomain(), m_clock.now()};
    co_return Ok{AppUpdateDecision(m_cached->decision)};
}

} // namespace vantoro
