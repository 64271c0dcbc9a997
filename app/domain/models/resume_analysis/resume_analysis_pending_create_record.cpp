/*
 * Turns a pending analysis start into JSON and back. Reading is all or nothing: the helpers return
 * nullopt for a missing or unfit value, and fromJson answers any such gap with one and the same
 * error, so a caller gets either a complete record or none.
 */
#include "domain/models/resume_analysis/resume_analysis_pending_create_record.h"

#include "utils/format_error.h"

#include <optional>

namespace vantoro {

namespace {

// A JSON integer above 0 within the 64-bit range.
std::optional<qint64> positiveInteger(const Json& value)
{
    // The unsigned test comes before the signed read, so 9223372036854775808, one above the limit,
    // is turned away before it is converted.
    if (!value.is_number_integer() || (value.is_number_unsigned() && value.get<quint64>() > quint64(INT64_MAX)))
        return std::nullopt;
    const auto number = value.get<qint64>();
    return number > 0 ? std::optional(number) : std::nullopt;
}

std::optional<QString> nonEmptyText(const Json& json, const char* key)
{
    const auto found = json.find(key);
    // A missing key, a value of another type and an empty string all count as absent.
    if (found == json.end() || !found->is_string() || found->get<std::string>().empty())
        return std::nullopt;
    return QString::fromStdString(found->get<std::string>());
}

} // namespace

Json ResumeAnalysisPendingCreateRecord::toJson() const
{
    return Json{{"resume_id", resumeId},
                {"request_id", requestId.toStdString()},
                {"display_tier", displayTier.toStdString()},
                {"backend_tier_id", backendTierId.toStdString()},
                {"baseline_attempt_ids", Json(baselineAttemptIds)}};
}

Result<ResumeAnalysisPendingCreateRecord> ResumeAnalysisPendingCreateRecord::fromJson(const Json& json)
{
    const Error invalid = formatError(u"Invalid pending resume analysis create"_qs);
    if (!json.is_object())
        return invalid;
    const auto resumeMember = json.find("resume_id");
    const auto resumeId = resumeMember == json.end() ? std::nullopt : positiveInteger(*resumeMember);
    const auto requestId = nonEmptyText(json, "request_id");
    const auto displayTier = nonEmptyText(json, "display_tier");
    const auto backendTierId = nonEmptyText(json, "backend_tier_id");
    const auto baseline = json.find("baseline_attempt_ids");
    // A request id of spaces passes nonEmptyText, so it is tested again here; the id itself is
    // kept untrimmed.
    if (!resumeId || !requestId || requestId->trimmed().isEmpty() || !displayTier || !backendTierId
        || baseline == json.end() || !baseline->is_array())
        return invalid;
    std::set<qint64> ids;
    for (const Json& element : *baseline) {
        const auto id = positiveInteger(element);
        // One bad id rejects the whole record: [7, 0] fails, while [7, 3, 7] gives {3, 7} and an
        // empty array gives an empty set.
        if (!id)
            return invalid;
        ids.insert(*id);
    }
    return Ok{ResumeAnalysisPendingCreateRecord{.resumeId = *resumeId,
                                                .requestId = *requestId,
                                                .displayTier = *displayTier,
                                                .backendTierId = *backendTierId,
                                                .baselineAttemptIds = std::move(ids)}};
}

} // namespace vantoro
