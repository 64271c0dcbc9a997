#pragma once

#include "domain/models/jd_analysis/jd_analysis_attempt_detail.h"
#include "domain/models/jd_analysis/jd_analysis_attempt_list.h"
#include "domain/models/jd_analysis/jd_analysis_config.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QStringList>

#include <memory>
#include <optional>

namespace vantoro {

class JdAnalysisApi;
class JdAnalysisUploadCancellation;

// The job-description analyses as the app uses them.
class JdAnalysisRepository {
public:
    virtual ~JdAnalysisRepository() = default;
    JdAnalysisRepository(const JdAnalysisRepository&) = delete;
    JdAnalysisRepository& operator=(const JdAnalysisRepository&) = delete;

    [[nodiscard]] virtual QCoro::Task<Result<JdAnalysisConfig>> getConfig() = 0;
    // One page (from 1) in the service's order; `totalPages` is 1 when the service omits it.
    [[nodiscard]] virtual QCoro::Task<Result<JdAnalysisAttemptList>> listAttempts(int page) = 0;
    // Every page (`walkAttemptPages`) as far as page 1's count says, with page 1's count; the
    // first failing page fails the whole list. The repository must outlive the walk.
    [[nodiscard]] QCoro::Task<Result<JdAnalysisAttemptList>> listAllAttempts();
    [[nodiscard]] virtual QCoro::Task<Result<JdAnalysisAttemptDetail>> getAttempt(qint64 attemptId) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<JdAnalysisCreateResult>>
    createAnalysis(QStringList imageKeys, QString jdText, QString requestId, std::optional<QString> tierId) = 0;
    // The storage key; a cancelled upload is told by its handle, not by the failure's kind.
    [[nodiscard]] virtual QCoro::Task<Result<QString>>
    uploadImage(JdAnalysisImageUploadInput input, std::shared_ptr<JdAnalysisUploadCancellation> cancellation) = 0;

protected:
    JdAnalysisRepository() = default;
};

// Maps the service's wire models to the app's values and passes failures on unchanged.
class JdAnalysisRepositoryImpl final : public JdAnalysisRepository {
public:
    explicit JdAnalysisRepositoryImpl(JdAnalysisApi& api);

    [[nodiscard]] QCoro::Task<Result<JdAnalysisConfig>> getConfig() override;
    [[nodiscard]] QCoro::Task<Result<JdAnalysisAttemptList>> listAttempts(int page) override;
    [[nodiscard]] QCoro::Task<Result<JdAnalysisAttemptDetail>> getAttempt(qint64 attemptId) override;
    [[nodiscard]] QCoro::Task<Result<JdAnalysisCreateResult>>
    createAnalysis(QStringList imageKeys, QString jdText, QString requestId, std::optional<QString> tierId) override;
    [[nodiscard]] QCoro::Task<Result<QString>>
    uploadImage(JdAnalysisImageUploadInput input, std::shared_ptr<JdAnalysisUploadCancellation> cancellation) override;

private:
    // Calls touch nothing of the repository once they wait, so it needs no guard.
    JdAnalysisApi& m_api;
};

} // namespace vantoro
