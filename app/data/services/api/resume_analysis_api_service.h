#pragma once

#include "data/services/api/base_api_client.h"
#include "data/services/api/model/resume_analysis/resume_analysis_attempt_detail_api_model.h"
#include "data/services/api/model/resume_analysis/resume_analysis_attempt_list_api_model.h"
#include "data/services/api/model/resume_analysis/resume_analysis_config_api_model.h"

#include <QCoroTask>

#include <optional>

namespace vantoro {

// The resume analysis calls, answering in wire models.
class ResumeAnalysisApi {
public:
    virtual ~ResumeAnalysisApi() = default;
    ResumeAnalysisApi(const ResumeAnalysisApi&) = delete;
    ResumeAnalysisApi& operator=(const ResumeAnalysisApi&) = delete;

    [[nodiscard]] virtual QCoro::Task<Result<ResumeAnalysisConfigApiModel>> getConfig() = 0;
    // Pages count from 1; without a resume id, every resume's attempts.
    [[nodiscard]] virtual QCoro::Task<Result<ResumeAnalysisAttemptListResponseApiModel>>
    listAttempts(qint64 page, std::optional<qint64> resumeId) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<ResumeAnalysisAttemptDetailApiModel>> getAttempt(qint64 attemptId) = 0;
    // A tier that is blank is left to the service.
    [[nodiscard]] virtual QCoro::Task<Result<ResumeAnalysisCreateResponseApiModel>>
    createAnalysis(QString requestId, qint64 resumeId, QString tier) = 0;

protected:
    ResumeAnalysisApi() = default;
};

// Sends every call through the service client with the session token.
class ResumeAnalysisApiImpl final : public ResumeAnalysisApi {
public:
    explicit ResumeAnalysisApiImpl(BaseApiClient& client);

    [[nodiscard]] QCoro::Task<Result<ResumeAnalysisConfigApiModel>> getConfig() override;
    [[nodiscard]] QCoro::Task<Result<ResumeAnalysisAttemptListResponseApiModel>>
    listAttempts(qint64 page, std::optional<qint64> resumeId) override;
    [[nodiscard]] QCoro::Task<Result<ResumeAnalysisAttemptDetailApiModel>> getAttempt(qint64 attemptId) override;
    [[nodiscard]] QCoro::Task<Result<ResumeAnalysisCreateResponseApiModel>>
    createAnalysis(QString requestId, qint64 resumeId, QString tier) override;

private:
    BaseApiClient& m_client;
};

} // namespace vantoro
