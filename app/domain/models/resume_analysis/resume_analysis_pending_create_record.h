#pragma once

#include "utils/json.h"
#include "utils/result.h"

#include <QString>

#include <set>

namespace vantoro {

// An analysis start written down before its call goes out, so a lost reply or a restart can
// find the attempt again: the resume, the request id the service matches repeats by, the
// tier, and the attempts that existed before.
struct ResumeAnalysisPendingCreateRecord {
    qint64 resumeId = 0; // above 0
    QString requestId{}; // not blank
    QString displayTier{}; // a display tier's name
    QString backendTierId{};
    std::set<qint64> baselineAttemptIds{}; // each above 0

    // The five keys in a fixed order, the baseline ids ascending.
    [[nodiscard]] Json toJson() const;
    // "Invalid pending resume analysis create" unless every rule holds; ids must be JSON
    // integers (5.0 does not count).
    [[nodiscard]] static Result<ResumeAnalysisPendingCreateRecord> fromJson(const Json& json);

    friend bool operator==(const ResumeAnalysisPendingCreateRecord&, const ResumeAnalysisPendingCreateRecord&)
        = default;
};

} // namespace vantoro
