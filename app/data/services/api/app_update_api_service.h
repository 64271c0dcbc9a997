/*
 * Puts the update check behind an abstract class with one final implementation that sends through
 * a shared BaseApiClient, so callers can depend on the interface alone.
 */
#pragma once

#include "data/services/api/model/app_update/app_update_check_request_api_model.h"
#include "data/services/api/model/app_update/app_update_check_response_api_model.h"
#include "utils/result.h"

#include <QCoroTask>

namespace vantoro {

class BaseApiClient;

class AppUpdateApi {
public:
    virtual ~AppUpdateApi() = default;
    [[nodiscard]] virtual QCoro::Task<Result<AppUpdateCheckResponseApiModel>> checkForUpdate(
        AppUpdateCheckRequestApiModel request) = 0;

protected:
    AppUpdateApi() = default;
};

// The update check: one call without the session token.
class AppUpdateApiImpl final : public AppUpdateApi {
public:
    explicit AppUpdateApiImpl(BaseApiClient& client);

    [[nodiscard]] QCoro::Task<Result<AppUpdateCheckResponseApiModel>> checkForUpdate(
        AppUpdateCheckRequestApiModel request) override;

private:
    // Held by reference and not owned, so the client must still exist whenever checkForUpdate is
    // called.
    BaseApiClient& m_client;
};

} // namespace vantoro
