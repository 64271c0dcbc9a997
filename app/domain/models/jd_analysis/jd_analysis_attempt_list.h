#pragma once

#include "domain/models/jd_analysis/jd_analysis_attempt_status.h"

#include <QList>
#include <QString>

#include <optional>

namespace vantoro {

// One analysis as the user's list shows it.
struct JdAnalysisAttemptSummary {
    qint64 attemptId = 0;
    JdAnalysisAttemptStatus status = JdAnalysisAttemptStatus::queued;
    QString title{}; // empty when the service gave none
    qint64 createdAt = 0; // as the service sends them; the app does not read them
    qint64 updatedAt = 0;
    std::optional<QString> errorCode{};

    [[nodiscard]] static QString typeName() { return QStringLiteral("JdAnalysisAttemptSummary"); }
    [[nodiscard]] QString toString() const;

    friend bool operator==(const JdAnalysisAttemptSummary&, const JdAnalysisAttemptSummary&) = default;
};

// One page of the user's analyses in the service's order, or several pages joined by a caller.
struct JdAnalysisAttemptList {
    QList<JdAnalysisAttemptSummary> attempts{};
    qint64 totalPages = 1;

    [[nodiscard]] static QString typeName() { return QStringLiteral("JdAnalysisAttemptList"); }
    [[nodiscard]] QString toString() const;

    friend bool operator==(const JdAnalysisAttemptList&, const JdAnalysisAttemptList&) = default;
};

[[nodiscard]] size_t qHash(const JdAnalysisAttemptSummary& summary, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const JdAnalysisAttemptList& list, size_t seed = 0) noexcept;

} // namespace vantoro
