#include "data/services/api/app_update_api_service.h"

#include "data/services/api/base_api_client.h"

namespace vantoro {

AppUpdateApiImpl::AppUpdateApiImpl(BaseApiClient& client)
    : m_client(client)
{
}

QCoro::Task<Result<AppUpdateCheckResponseApiModel>> AppUpdateApiImpl::checkForUpdate(
    AppUpdateCheckRequestApiModel request)
{
    // Named, not a temporary: GCC 12 destroys temporaries of a co_await's call twice.
    RequestOptions options{.jsonBody = request.toJson(), .requireAuth = false};
    co_return co_await m_client.sendRequest<AppUpdateCheckResponseApiModel>(
        &AppUpdateCheckResponseApiModel::fromJson, u"POST"_qs, u"/api/app/update/check"_qs, std::move(options));
}

} // namespace vantoro
