/*
 * Holds the map it is given; `empty()` hands out one shared record, built on first use.
 */
#include "data/services/analytics/app_device_info.h"

namespace vantoro {

AppDeviceInfo::AppDeviceInfo(QMap<QString, QString> properties)
    : m_properties(std::move(properties))
{
}

const AppDeviceInfo& AppDeviceInfo::empty()
{
    static const AppDeviceInfo none{QMap<QString, QString>{}};
    return none;
}

} // namespace vantoro
