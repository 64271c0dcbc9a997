/*
 * Plain values for one job-description analysis: what starting it returns, its full detail, and a
 * screenshot to send with it. The attempt id and status appear in both the create result and the
 * detail, and isTerminal() tells a finished status from one that may still change. The values
 * compare member by member and have hashes that agree with that.
 */
#pragma once

#include "domain/models/jd_analysis/jd_analysis_attempt_status.h"
#include "domain/models/jd_analysis/jd_analysis_report.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace vantoro {

// One analysis with what it produced; `report` is absent until it succeeded, and also when
// the service's report could not be read.
struct JdAnalysisAttemptDetail {
    qint64 attemptId = 0;
    JdAnalysisAttemptStatus status = JdAnalysisAttemptStatus::queued;
    std::optional<QString> tierId{};
    std::optional<JdAnalysisReport> report{};
    std::optional<QString> rawJdText{}; // the job description as submitted
    // An absent code or message differs from an empty one: equality treats nullopt and an empty
    // string as two values.
    std::optional<QString> errorCode{};
    std::optional<QString> errorMessage{};

    // The same literal stands in toString() in the source file; change the two together.
    [[nodiscard]] static QString typeName() { return QStringLiteral("JdAnalysisAttemptDetail"); }
    [[nodiscard]] QString toString() const;
    friend bool operator==(const JdAnalysisAttemptDetail&, const JdAnalysisAttemptDetail&) = default;
};

// What starting an analysis answers.
struct JdAnalysisCreateResult {
    qint64 attemptId = 0;
    JdAnalysisAttemptStatus status = JdAnalysisAttemptStatus::queued;

    [[nodiscard]] static QString typeName() { return QStringLiteral("JdAnalysisCreateResult"); }
    [[nodiscard]] QString toString() const;
    friend bool operator==(const JdAnalysisCreateResult&, const JdAnalysisCreateResult&) = default;
};

// One screenshot to upload, whole.
struct JdAnalysisImageUploadInput {
    // QByteArray shares its data between copies until one is modified, so passing this struct
    // around does not duplicate the image.
    QByteArray bytes{};
    QString contentType{};

    [[nodiscard]] static QString typeName() { return QStringLiteral("JdAnalysisImageUploadInput"); }
    [[nodiscard]] QString toString() const;
    friend bool operator==(const JdAnalysisImageUploadInput&, const JdAnalysisImageUploadInput&) = default;
};

// False for queued and running. A status added to the enum counts as unfinished until it is listed
// here.
[[nodiscard]] inline bool isTerminal(JdAnalysisAttemptStatus status)
{
    return status == JdAnalysisAttemptStatus::succeeded || status == JdAnalysisAttemptStatus::failed
        || status == JdAnalysisAttemptStatus::abandoned;
}

// These sit in the namespace of their types so that QHash and QSet find them by argument-dependent
// lookup.
[[nodiscard]] size_t qHash(const JdAnalysisAttemptDetail& detail, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const JdAnalysisCreateResult& result, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const JdAnalysisImageUploadInput& input, size_t seed = 0) noexcept;

} // namespace vantoro
