#pragma once

#include "domain/models/resume_analysis/resume_analysis.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QList>

#include <functional>
#include <optional>

namespace vantoro {

class ResumeAnalysisApi;

// The resume analyses as the app uses them.
class ResumeAnalysisRepository {
public:
    virtual ~ResumeAnalysisRepository() = default;
    ResumeAnalysisRepository(const ResumeAnalysisRepository&) = delete;
    ResumeAnalysisRepository& operator=(const ResumeAnalysisRepository&) = delete;

    [[nodiscard]] virtual QCoro::Task<Result<ResumeAnalysisConfig>> getConfig() = 0;
    // Pages count from 1; without a resume id, every resume's attempts.
    [[nodiscard]] virtual QCoro::Task<Result<ResumeAnalysisAttemptList>>
    listAttempts(qint64 page, std::optional<qint64> resumeId = std::nullopt) = 0;
    // Every page (`walkAttemptPages`) as each page's own count says, so a later page may extend
    // the walk. `stillWanted` is asked after each page; once it says no, nothing more is fetched
    // and the walk yields nothing. A failed page yields its failure. The repository must outlive
    // the walk.
    [[nodiscard]] QCoro::Task<std::optional<Result<QList<ResumeAnalysisAttemptSummary>>>>
    listAllAttempts(std::optional<qint64> resumeId, std::function<bool()> stillWanted);
    [[nodiscard]] virtual QCoro::Task<Result<ResumeAnalysisAttemptDetail>> getAttempt(qint64 attemptId) = 0;
    // `tier` is the service's tier id.
    [[nodiscard]] virtual QCoro::Task<Result<ResumeAnalysisCreateResult>> createAnalysis(QString requestId,
                                                                                         qint64 resumeId, QString tier)
        = 0;

protected:
    ResumeAnalysisRepository() = default;
};

// Maps the service's wire models to the app's values and passes failures on unchanged, so a
// caller can still tell a refusal by its business code.
class ResumeAnalysisRepositoryImpl final : public ResumeAnalysisRepository {
public:
    explicit ResumeAnalysisRepositoryImpl(ResumeAnalysisApi& api);

    [[nodiscard]] QCoro::Task<Result<ResumeAnalysisConfig>> getConfig() override;
    [[nodiscard]] QCoro::Task<Result<ResumeAnalysisAttemptList>>
    listAttempts(qint64 page, std::optional<qint64> resumeId = std::nullopt) override;
    [[nodiscard]] QCoro::Task<Result<ResumeAnalysisAttemptDetail>> getAttempt(qint64 attemptId) override;
    [[nodiscard]] QCoro::Task<Result<ResumeAnalysisCreateResult>> createAnalysis(QString requestId, qint64 resumeId,
                                                                                 QString tier) override;

private:
    ResumeAnalysisApi& m_api;
};

} // namespace vantoro
