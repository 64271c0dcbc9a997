#pragma once

#include "data/services/api/model/version/version_activity_info_response_api_model.h"
#include "utils/lifetime_guard.h"
#include "utils/result.h"

#include <QCoroTask>

namespace vantoro {

class PreferencesService;
class VersionApi;

class VersionRepository {
public:
    virtual ~VersionRepository() = default;
    // On `Ok` the macOS entry has already been saved.
    [[nodiscard]] virtual QCoro::Task<Result<VersionActivityInfoResponseApiModel>> getVersionAndActivityInfo() = 0;

protected:
    VersionRepository() = default;
};

class VersionRepositoryImpl final : public VersionRepository {
public:
    VersionRepositoryImpl(VersionApi& api, PreferencesService& preferences);

    [[nodiscard]] QCoro::Task<Result<VersionActivityInfoResponseApiModel>> getVersionAndActivityInfo() override;

private:
    VersionApi& m_api;
    PreferencesService& m_preferences;
    // The document's request can answer after the app has gone.
    LifetimeGuard m_lifetime;
};

} // namespace vantoro
