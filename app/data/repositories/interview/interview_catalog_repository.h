#pragma once

#include "domain/models/interview/interview_edge_node.h"
#include "domain/models/interview/interview_hotword.h"
#include "domain/models/interview/interview_model_tier.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vantoro {

// What the interview settings choose from: the model tiers, the processing nodes and the
// user's professional terms.
class InterviewCatalogRepository {
public:
    virtual ~InterviewCatalogRepository() = default;
    InterviewCatalogRepository(const InterviewCatalogRepository&) = delete;
    InterviewCatalogRepository& operator=(const InterviewCatalogRepository&) = delete;

    // Enabled tiers with an id, by their order.
    [[nodiscard]] virtual QCoro::Task<Result<InterviewModelTierCatalog>> getInterviewModelTiers() = 0;
    [[nodiscard]] virtual QCoro::Task<Result<QList<InterviewEdgeNode>>> listInterviewEdgeNodes() = 0;
    [[nodiscard]] virtual QCoro::Task<Result<QList<InterviewHotword>>> listInterviewHotwords() = 0;
    [[nodiscard]] virtual QCoro::Task<Result<QList<InterviewHotword>>> replaceInterviewHotwords(QStringList texts) = 0;
    // `resumeId` must be a positive decimal integer, else nothing is sent.
    [[nodiscard]] virtual QCoro::Task<Result<InterviewHotwordGeneration>>
    generateInterviewHotwords(QString resumeId, std::optional<qint64> jdAnalysisAttemptId) = 0;

protected:
    InterviewCatalogRepository() = default;
};

} // namespace vantoro
