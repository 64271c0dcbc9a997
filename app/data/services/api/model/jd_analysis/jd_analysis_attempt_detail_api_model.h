#pragma once

#include "data/services/api/model/jd_analysis/jd_analysis_report_api_model.h"
#include "domain/models/jd_analysis/jd_analysis_attempt_detail.h"
#include "utils/json.h"
#include "utils/result.h"

#include <QString>

#include <optional>

namespace vantoro {

// The detail reply: id and status required, every other member optional but of its kind;
// "report" alone never fails it (see `jdAnalysisReportFromJson`).
struct JdAnalysisAttemptDetailApiModel {
    qint64 attemptId = 0;
    // Queued is only the starting value; fromJson replaces it before it returns a record.
    JdAnalysisAttemptStatus status = JdAnalysisAttemptStatus::queued;
    std::optional<QString> tierId{};
    // Empty both when the reply has no report and when its report could not be read.
    std::optional<JdAnalysisReportApiModel> report{};
    std::optional<QString> rawJdText{};
    std::optional<QString> errorCode{};
    std::optional<QString> errorMessage{};

    [[nodiscard]] static Result<JdAnalysisAttemptDetailApiModel> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] JdAnalysisAttemptDetail toDomain() const;
    // Passed to the JSON reader as this record's name.
    [[nodiscard]] static QString typeName() { return QStringLiteral("JdAnalysisAttemptDetailApiModel"); }
    [[nodiscard]] QString toString() const;
    // Compares memberwise, so an absent text and an empty one differ.
    friend bool operator==(const JdAnalysisAttemptDetailApiModel&, const JdAnalysisAttemptDetailApiModel&) = default;
};

// The analyze reply: both members required.
struct JdAnalysisCreateResponseApiModel {
    qint64 attemptId = 0;
    JdAnalysisAttemptStatus status = JdAnalysisAttemptStatus::queued;

    [[nodiscard]] static Result<JdAnalysisCreateResponseApiModel> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] JdAnalysisCreateResult toDomain() const;
    [[nodiscard]] static QString typeName() { return QStringLiteral("JdAnalysisCreateResponseApiModel"); }
    [[nodiscard]] QString toString() const;
    friend bool operator==(const JdAnalysisCreateResponseApiModel&, const JdAnalysisCreateResponseApiModel&) = default;
};

// Declared beside the records so that argument-dependent lookup finds them for hash containers.
[[nodiscard]] size_t qHash(const JdAnalysisAttemptDetailApiModel& detail, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const JdAnalysisCreateResponseApiModel& response, size_t seed = 0) noexcept;

} // namespace vantoro
