#include "data/services/analytics/default_app_device_info_provider.h"

namespace vantoro {

namespace {

// Takes its arguments by value: it outlives the call that started it.
QCoro::Task<void> settle(QCoro::Task<Result<AppDeviceInfo>> loading, Completer<AppDeviceInfo> load)
{
    const Result<AppDeviceInfo> loaded = co_await std::move(loading);
    load.complete(loaded.ok() ? loaded.value() : AppDeviceInfo::empty());
}

} // namespace

DefaultAppDeviceInfoProvider::DefaultAppDeviceInfoProvider(Loader loader)
    : m_loader(std::move(loader))
{
}

QCoro::Task<AppDeviceInfo> DefaultAppDeviceInfoProvider::getDeviceInfo()
{
    if (!m_load) {
        m_load.emplace();
        settle(m_loader(), *m_load);
    }
    // The awaiter holds the load's own state, so nothing of this object is touched on resumption.
    co_return co_await m_load->future();
}

QCoro::Task<Result<AppDeviceInfo>> DefaultAppDeviceInfoProvider::desktopLoader()
{
    co_return Ok{AppDeviceInfo::empty()};
}

} // namespace vantoro
