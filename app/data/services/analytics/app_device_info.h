#pragma once

#include <QMap>
#include <QString>

namespace vantoro {

// Facts about the device, reported with analytics events and service requests. The
// desktop reports none: its record is always `empty()`.
class AppDeviceInfo {
public:
    explicit AppDeviceInfo(QMap<QString, QString> properties);

    [[nodiscard]] static const AppDeviceInfo& empty();

    // Used both as event properties and as request headers.
    [[nodiscard]] const QMap<QString, QString>& toAnalyticsProperties() const { return m_properties; }

    friend bool operator==(const AppDeviceInfo&, const AppDeviceInfo&) = default;

private:
    QMap<QString, QString> m_properties;
};

} // namespace vantoro
