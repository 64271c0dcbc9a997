#pragma once

#include "domain/models/resume_analysis/resume_analysis.h"
#include "utils/json.h"
#include "utils/result.h"

#include <QList>
#include <QString>

#include <optional>

namespace vantoro {

// One attempt of a list page.
struct ResumeAnalysisAttemptListItemApiModel {
    qint64 attemptId = 0;
    ResumeAnalysisAttemptStatus status = ResumeAnalysisAttemptStatus::queued;
    QString title{};
    // Never 0 for want of a value after fromJson, since a missing id fails the entry.
    qint64 resumeId = 0;
    qint64 createdAt = 0; // milliseconds since 1970, 0 when the service sent none
    // Also 0 when missing or null. The domain summary does not carry it.
    qint64 updatedAt = 0;
    std::optional<QString> errorCode{};

    [[nodiscard]] static Result<ResumeAnalysisAttemptListItemApiModel> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;
    [[nodiscard]] ResumeAnalysisAttemptSummary toDomain() const;

    friend bool operator==(const ResumeAnalysisAttemptListItemApiModel&, const ResumeAnalysisAttemptListItemApiModel&)
        = default;
};

// One page of attempts, newest first as the service orders them.
struct ResumeAnalysisAttemptListResponseApiModel {
    QList<ResumeAnalysisAttemptListItemApiModel> attempts{};
    // The same value that fromJson falls back to, so a reply that is an empty object reads as a
    // page equal to a default one.
    qint64 totalPages = 1;

    [[nodiscard]] static Result<ResumeAnalysisAttemptListResponseApiModel> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;
    [[nodiscard]] ResumeAnalysisAttemptList toDomain() const;

    friend bool operator==(const ResumeAnalysisAttemptListResponseApiModel&,
                           const ResumeAnalysisAttemptListResponseApiModel&)
        = default;
};

// The analyze call's answer: the attempt it made, or found again for the same request id.
struct ResumeAnalysisCreateResponseApiModel {
    qint64 attemptId = 0;
    ResumeAnalysisAttemptStatus status = ResumeAnalysisAttemptStatus::queued;

    [[nodiscard]] static Result<ResumeAnalysisCreateResponseApiModel> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;
    [[nodiscard]] ResumeAnalysisCreateResult toDomain() const
    {
        return ResumeAnalysisCreateResult{.attemptId = attemptId, .status = status};
    }

    friend bool operator==(const ResumeAnalysisCreateResponseApiModel&, const ResumeAnalysisCreateResponseApiModel&)
        = default;
};

// Equal values hash alike under the same seed, as QHash and QSet need of their keys. Keep these in
// step with the structs when a field is added.
[[nodiscard]] size_t qHash(const ResumeAnalysisAttemptListItemApiModel& item, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const ResumeAnalysisAttemptListResponseApiModel& page, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const ResumeAnalysisCreateResponseApiModel& created, size_t seed = 0) noexcept;

} // namespace vantoro
