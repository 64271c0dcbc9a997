#pragma once

#include <QString>
#include <QUrl>

namespace vantoro {

struct BuildSettings;

// Where and as what the app reports its events to the Umami collector.
struct UmamiAnalyticsConfig {
    bool enabled = false;
    QUrl endpoint;
    QString website; // the collector's website id
    QString hostname; // reported with every event
    QString pathPrefix; // of the page address reported with every event

    // The build's collector with its event path, "/api/share".
    [[nodiscard]] static UmamiAnalyticsConfig fromSettings(const BuildSettings& settings);

    // The page address of a screen, "/app/home" for "home".
    [[nodiscard]] QString eventUrl(const QString& screen) const;
};

} // namespace vantoro
