#pragma once

#include "data/services/analytics/app_analytics_service.h"
#include "data/services/analytics/umami_analytics_config.h"

#include <QNetworkAccessManager>
#include <QObject>

#include <chrono>

namespace vantoro {

class AnalyticsContextProvider;
class AnalyticsIdentityService;
class AppDeviceInfoProvider;
class AppInfoProvider;
class Clock;

// Sends each event as one JSON POST to an Umami collector, tagged with the user's analytics
// identity, the current screen and the app's version facts.
class UmamiAppAnalyticsService final : public QObject, public AppAnalyticsService {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kEventTimeout{3000};

    UmamiAppAnalyticsService(AnalyticsIdentityService& identity, AnalyticsContextProvider& context,
                             AppDeviceInfoProvider& deviceInfo, AppInfoProvider& appInfo, UmamiAnalyticsConfig config,
                             Clock& clock, QObject* parent = nullptr);
    // Events still on their way end as not accepted, so nobody waits for them forever.
    ~UmamiAppAnalyticsService() override;
    UmamiAppAnalyticsService(const UmamiAppAnalyticsService&) = delete;
    UmamiAppAnalyticsService& operator=(const UmamiAppAnalyticsService&) = delete;
    UmamiAppAnalyticsService(UmamiAppAnalyticsService&&) = delete;
    UmamiAppAnalyticsService& operator=(UmamiAppAnalyticsService&&) = delete;

    // True only for a 2xx answer within `kEventTimeout`. A late answer is ignored, not cancelled.
    [[nodiscard]] QCoro::Task<bool> track(QString eventName, AnalyticsProperties properties) override;

private:
    // Version facts and device facts; what cannot be learnt is left out.
    [[nodiscard]] QCoro::Task<AnalyticsProperties> appMetadata();
    [[nodiscard]] QCoro::Task<bool> send(QString eventName, QByteArray body);

    AnalyticsIdentityService& m_identity;
    AnalyticsContextProvider& m_context;
    AppDeviceInfoProvider& m_deviceInfo;
    AppInfoProvider& m_appInfo;
    const UmamiAnalyticsConfig m_config;
    Clock& m_clock;
    // Its own client, not the service API's: events carry no session and no service headers.
    QNetworkAccessManager m_network;
};

} // namespace vantoro
