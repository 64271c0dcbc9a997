#pragma once

#include "data/services/api/model/jd_analysis/jd_analysis_attempt_list_item_api_model.h"

#include <QList>

namespace vantoro {

// One page of the user's analyses. Missing or null "attempts" is an empty page and missing
// "total_pages" one page; any element that does not read fails the whole page.
struct JdAnalysisAttemptListResponseApiModel {
    QList<JdAnalysisAttemptListItemApiModel> attempts{};
    qint64 totalPages = 1;

    [[nodiscard]] static Result<JdAnalysisAttemptListResponseApiModel> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] JdAnalysisAttemptList toDomain() const;

    [[nodiscard]] static QString typeName() { return QStringLiteral("JdAnalysisAttemptListResponseApiModel"); }
    [[nodiscard]] QString toString() const;

    friend bool operator==(const JdAnalysisAttemptListResponseApiModel&, const JdAnalysisAttemptListResponseApiModel&)
        = default;
};

[[nodiscard]] size_t qHash(const JdAnalysisAttemptListResponseApiModel& response, size_t seed = 0) noexcept;

} // namespace vantoro
