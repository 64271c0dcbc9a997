#pragma once

#include "utils/json.h"
#include "utils/result.h"

#include <QObject>
#include <QString>

#include <optional>

namespace vantoro {

inline namespace resume_import_pending_enums {
Q_NAMESPACE

// awaitingCreate: uploaded, the create sent or about to be, the job unknown; accepted: the job is known.
enum class ResumeImportPendingPhase {
    awaitingCreate,
    accepted,
};
Q_ENUM_NS(ResumeImportPendingPhase)
} // namespace resume_import_pending_enums

// What the device keeps of an import between deciding to create its job and knowing how the
// job ended, so that a crash or restart can find the job again.
struct ResumeImportPendingRecord {
    QString accountScope{};
    // Never holds "/".
    QString requestId{};
    QString uploadRef{};
    ResumeImportPendingPhase phase = ResumeImportPendingPhase::awaitingCreate;
    // Milliseconds since 1970; 0 < createdAt < expiresAt.
    qint64 createdAt = 0;
    qint64 expiresAt = 0;
    // Exactly for accepted records.
    std::optional<qint64> jobId{};

    [[nodiscard]] ResumeImportPendingRecord accepted(qint64 acceptedJobId) const;

    // Version 1, keys in a fixed order.
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] static Result<ResumeImportPendingRecord> fromJson(const Json& json);
    [[nodiscard]] QString toString() const;
    [[nodiscard]] static QString typeName() { return u"ResumeImportPendingRecord"_qs; }

    friend bool operator==(const ResumeImportPendingRecord&, const ResumeImportPendingRecord&) = default;
};

// The preference key part of an account: its scope's UTF-8 in URL-safe Base64 without "=".
[[nodiscard]] QString resumeImportAccountKey(const QString& accountScope);

} // namespace vantoro
