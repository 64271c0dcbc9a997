#pragma once

#include "data/services/api/base_api_client.h"
#include "data/services/api/model/jd_analysis/jd_analysis_attempt_list_response_api_model.h"

#include <QCoroTask>

namespace vantoro {

// The job-description analysis calls, answering in wire models.
class JdAnalysisApi {
public:
    virtual ~JdAnalysisApi() = default;
    JdAnalysisApi(const JdAnalysisApi&) = delete;
    JdAnalysisApi& operator=(const JdAnalysisApi&) = delete;

    // Pages count from 1.
    [[nodiscard]] virtual QCoro::Task<Result<JdAnalysisAttemptListResponseApiModel>> listAttempts(int page) = 0;

protected:
    JdAnalysisApi() = default;
};

// Sends every call through the service client with the session token.
class JdAnalysisApiImpl final : public JdAnalysisApi {
public:
    explicit JdAnalysisApiImpl(BaseApiClient& client);

    [[nodiscard]] QCoro::Task<Result<JdAnalysisAttemptListResponseApiModel>> listAttempts(int page) override;

private:
    BaseApiClient& m_client;
};

} // namespace vantoro
