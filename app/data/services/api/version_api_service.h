#pragma once

#include "data/services/api/model/version/version_activity_info_response_api_model.h"
#include "utils/http_client_factory.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QUrl>

namespace vantoro {

class VersionApi {
public:
    virtual ~VersionApi() = default;
    [[nodiscard]] virtual QCoro::Task<Result<VersionActivityInfoResponseApiModel>> getVersionAndActivityInfo() = 0;

protected:
    VersionApi() = default;
};

// Reads the version-information document with a plain HTTP client: no base headers, no
// token, no envelope.
class VersionApiImpl final : public VersionApi {
public:
    explicit VersionApiImpl(QUrl host, HttpClientFactory httpClients = {});

    [[nodiscard]] QCoro::Task<Result<VersionActivityInfoResponseApiModel>> getVersionAndActivityInfo() override;

private:
    QUrl m_documentUrl;
    HttpClientFactory m_httpClients;
};

} // namespace vantoro
