#pragma once

#include "domain/models/jd_analysis/jd_analysis_attempt_list.h"
#include "utils/json.h"
#include "utils/result.h"

#include <QString>

#include <optional>

namespace vantoro {

// One element of a list reply's "attempts". Read strictly: a missing id or status, a member
// of the wrong kind or an unknown status fails it, and with it the whole reply.
struct JdAnalysisAttemptListItemApiModel {
    qint64 attemptId = 0;
    JdAnalysisAttemptStatus status = JdAnalysisAttemptStatus::queued;
    QString title{};
    qint64 createdAt = 0;
    qint64 updatedAt = 0;
    std::optional<QString> errorCode{};

    [[nodiscard]] static Result<JdAnalysisAttemptListItemApiModel> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] JdAnalysisAttemptSummary toDomain() const;

    [[nodiscard]] static QString typeName() { return QStringLiteral("JdAnalysisAttemptListItemApiModel"); }
    [[nodiscard]] QString toString() const;

    friend bool operator==(const JdAnalysisAttemptListItemApiModel&, const JdAnalysisAttemptListItemApiModel&)
        = default;
};

[[nodiscard]] size_t qHash(const JdAnalysisAttemptListItemApiModel& item, size_t seed = 0) noexcept;

} // namespace vantoro
