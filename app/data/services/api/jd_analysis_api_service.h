#pragma once

#include "data/services/api/base_api_client.h"
#include "data/services/api/jd_analysis_image_upload.h"
#include "data/services/api/model/jd_analysis/jd_analysis_attempt_detail_api_model.h"
#include "data/services/api/model/jd_analysis/jd_analysis_attempt_list_response_api_model.h"
#include "data/services/api/model/jd_analysis/jd_analysis_config_api_model.h"
#include "data/services/api/model/jd_analysis/jd_analysis_image_upload_target_api_model.h"
#include "data/services/api/signed_upload.h"
#include "domain/models/jd_analysis/jd_analysis_attempt_detail.h"
#include "utils/lifetime_guard.h"

#include <QCoroTask>
#include <QStringList>

#include <memory>
#include <optional>

namespace vantoro {

// The job-description analysis calls, answering in wire models.
class JdAnalysisApi {
public:
    virtual ~JdAnalysisApi() = default;
    JdAnalysisApi(const JdAnalysisApi&) = delete;
    JdAnalysisApi& operator=(const JdAnalysisApi&) = delete;

    [[nodiscard]] virtual QCoro::Task<Result<JdAnalysisConfigApiModel>> getConfig() = 0;
    // Pages count from 1.
    [[nodiscard]] virtual QCoro::Task<Result<JdAnalysisAttemptListResponseApiModel>> listAttempts(int page) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<JdAnalysisAttemptDetailApiModel>> getAttempt(qint64 attemptId) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<JdAnalysisImageUploadTargetApiModel>>
    createImageUpload(QString contentType, std::shared_ptr<ApiRequestCancellation> cancellation) = 0;
    // A tier that is blank stays off the wire, and so do no image keys.
    [[nodiscard]] virtual QCoro::Task<Result<JdAnalysisCreateResponseApiModel>>
    createAnalysis(QStringList imageKeys, QString jdText, QString requestId, std::optional<QString> tierId) = 0;
    // The storage key of the uploaded screenshot.
    [[nodiscard]] virtual QCoro::Task<Result<QString>>
    uploadImage(JdAnalysisImageUploadInput input, std::shared_ptr<JdAnalysisUploadCancellation> cancellation) = 0;

protected:
    JdAnalysisApi() = default;
};

// Sends every call through the service client with the session token, and screenshots to
// the signed storage address the service hands out.
class JdAnalysisApiImpl final : public JdAnalysisApi {
public:
    explicit JdAnalysisApiImpl(BaseApiClient& client, HttpClientFactory uploads = {});

    [[nodiscard]] QCoro::Task<Result<JdAnalysisConfigApiModel>> getConfig() override;
    [[nodiscard]] QCoro::Task<Result<JdAnalysisAttemptListResponseApiModel>> listAttempts(int page) override;
    [[nodiscard]] QCoro::Task<Result<JdAnalysisAttemptDetailApiModel>> getAttempt(qint64 attemptId) override;
    [[nodiscard]] QCoro::Task<Result<JdAnalysisImageUploadTargetApiModel>>
    createImageUpload(QString contentType, std::shared_ptr<ApiRequestCancellation> cancellation) override;
    [[nodiscard]] QCoro::Task<Result<JdAnalysisCreateResponseApiModel>>
    createAnalysis(QStringList imageKeys, QString jdText, QString requestId, std::optional<QString> tierId) override;
    [[nodiscard]] QCoro::Task<Result<QString>>
    uploadImage(JdAnalysisImageUploadInput input, std::shared_ptr<JdAnalysisUploadCancellation> cancellation) override;

    // The body of an analyze request, members in the service's order.
    [[nodiscard]] static Json analyzeBody(const QStringList& imageKeys, const QString& jdText, const QString& requestId,
                                          const std::optional<QString>& tierId);

private:
    BaseApiClient& m_client;
    SignedUpload m_uploads;
    // Last, so it goes first.
    LifetimeGuard m_lifetime;
};

} // namespace vantoro
