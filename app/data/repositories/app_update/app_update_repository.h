#pragma once

#include "data/services/app_info/app_info_snapshot.h"
#include "domain/models/app_update/app_update_decision.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QDateTime>
#include <QStringList>

#include <functional>
#include <optional>

namespace vantoro {

class AnalyticsIdentityService;
class AppInfoProvider;
class AppUpdateApi;
class Clock;

class AppUpdateRepository {
public:
    virtual ~AppUpdateRepository() = default;

    // Without `forceRefresh`, a decision younger than its lifetime answers without a request.
    [[nodiscard]] virtual QCoro::Task<Result<AppUpdateDecision>> checkForUpdate(bool forceRefresh = false) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<AppInfoSnapshot>> getCurrentAppInfo() = 0;

protected:
    AppUpdateRepository() = default;
};

class AppUpdateRepositoryImpl final : public AppUpdateRepository {
public:
    // The operating system's primary locale as a BCP 47 tag.
    using LocaleSource = std::function<QString()>;

    AppUpdateRepositoryImpl(AppUpdateApi& api, AppInfoProvider& appInfo, AnalyticsIdentityService& identity,
                            Clock& clock, LocaleSource locale);

    [[nodiscard]] QCoro::Task<Result<AppUpdateDecision>> checkForUpdate(bool forceRefresh = false) override;
    [[nodiscard]] QCoro::Task<Result<AppInfoSnapshot>> getCurrentAppInfo() override;

    // The first of the system's languages (`QLocale::uiLanguages`), or `appLanguage` when the
    // system names none, as under "C" or "POSIX".
    [[nodiscard]] static QString systemLocaleTag(const QStringList& systemLanguages, const QString& appLanguage);

private:
    struct Cached {
        AppUpdateDecision decision;
        QDateTime fetchedAt;
    };

    AppUpdateApi& m_api;
    AppInfoProvider& m_appInfo;
    AnalyticsIdentityService& m_identity;
    Clock& m_clock;
    LocaleSource m_locale;
    std::optional<Cached> m_cached;
};

} // namespace vantoro
