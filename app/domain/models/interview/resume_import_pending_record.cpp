/*
 * Stores and restores the note that lets an import be found again after a restart. `accepted`
 * moves a record from waiting to known job, `toJson` writes it, and `fromJson` takes it back only
 * if version, fields and phase all hold together. The checks run from the outside in, so the first
 * failure decides the error message.
 */
#include "domain/models/interview/resume_import_pending_record.h"

#include "utils/format_error.h"

namespace vantoro {

namespace {

constexpr auto kPendingAwaitingCreate = "awaiting_create";
constexpr auto kPendingAccepted = "accepted";

// A non-empty text member.
std::optional<QString> pendingText(const Json& json, const char* key)
{
    // Missing, of another kind and empty all give nothing, so the caller needs a single test.
    const auto found = json.find(key);
    if (found == json.end() || !found->is_string() || found->get<std::string>().empty())
        return std::nullopt;
    return QString::fromStdString(found->get<std::string>());
}

// An integer member; a number written with a fraction does not count.
std::optional<qint64> pendingInteger(const Json& json, const char* key)
{
    const auto found = json.find(key);
    if (found == json.end() || !found->is_number_integer())
        return std::nullopt;
    // Unsigned values above the signed maximum would wrap to negative in the conversion below;
    // 9223372036854775808 is refused here instead.
    if (found->is_number_unsigned() && found->get<quint64>() > quint64(INT64_MAX))
        return std::nullopt;
    return found->get<qint64>();
}

} // namespace

ResumeImportPendingRecord ResumeImportPendingRecord::accepted(qint64 acceptedJobId) const
{
    // Phase and job id change together because `fromJson` refuses a record that has one without
    // the other.
    ResumeImportPendingRecord copy = *this;
    copy.phase = ResumeImportPendingPhase::accepted;
    copy.jobId = acceptedJobId;
    return copy;
}

Json ResumeImportPendingRecord::toJson() const
{
    Json json{{"version", 1},
              {"account_scope", accountScope.toStdString()},
              {"request_id", requestId.toStdString()},
              {"upload_ref", uploadRef.toStdString()},
              {"phase", phase == ResumeImportPendingPhase::accepted ? kPendingAccepted : kPendingAwaitingCreate},
              {"created_at", createdAt},
              {"expires_at", expiresAt}};
    // The key is left out, not written as null, while the job is unknown.
    if (jobId)
        json["job_id"] = *jobId;
    return json;
}

Result<ResumeImportPendingRecord> ResumeImportPendingRecord::fromJson(const Json& json)
{
    if (!json.is_object())
        return formatError(u"pending resume import must be an object"_qs);
    const auto version = json.find("version");
    // Compared as a double, so both 1 and 1.0 pass, unlike the integer members below.
    if (version == json.end() || !version->is_number() || version->get<double>() != 1)
        return formatError(u"unsupported pending resume import version"_qs);

    const auto scope = pendingText(json, "account_scope");
    const auto requestId = pendingText(json, "request_id");
    const auto uploadRef = pendingText(json, "upload_ref");
    const auto createdAt = pendingInteger(json, "created_at");
    const auto expiresAt = pendingInteger(json, "expires_at");
    const auto jobMember = json.find("job_id");
    // A null job id counts as absent. Whether the key held something is kept apart from its value,
    // so that a malformed id such as "7" in quotes fails below instead of passing as no id.
    const bool hasJobId = jobMember != json.end() && !jobMember->is_null();
    const auto jobId = hasJobId ? pendingInteger(json, "job_id") : std::nullopt;
    // The times must be strictly ordered: created at 1000 and expiring at 1000 is refused,
    // expiring at 1001 is accepted.
    if (!scope || !requestId || requestId->contains(u'/') || !uploadRef || !createdAt || *createdAt <= 0 || !expiresAt
        || *expiresAt <= *createdAt || (hasJobId && (!jobId || *jobId <= 0)))
        return formatError(u"invalid pending resume import"_qs);

    const auto phaseMember = json.find("phase");
    // A phase that is not text is turned into its JSON form for the error message: 3 becomes "3"
    // and a missing key "null". Neither can match a known phase.
    const std::string phaseText = phaseMember != json.end() && phaseMember->is_string()
        ? phaseMember->get<std::string>()
        : (phaseMember != json.end() ? phaseMember->dump() : std::string("null"));
    if (phaseText != kPendingAwaitingCreate && phaseText != kPendingAccepted)
        return formatError(u"invalid resume import phase: "_qs + QString::fromStdString(phaseText));
    const auto phase
        = phaseText == kPendingAccepted ? ResumeImportPendingPhase::accepted : ResumeImportPendingPhase::awaitingCreate;
    // These two tests tie phase and job id together, so an accepted record from here can have its
    // job id read without a further check.
    if (phase == ResumeImportPendingPhase::awaitingCreate && jobId)
        return formatError(u"only accepted imports can include job id"_qs);
    if (phase == ResumeImportPendingPhase::accepted && !jobId)
        return formatError(u"accepted import must include job id"_qs);

    return Ok{ResumeImportPendingRecord{.accountScope = *scope,
                                        .requestId = *requestId,
                                        .uploadRef = *uploadRef,
                                        .phase = phase,
                                        .createdAt = *createdAt,
                                        .expiresAt = *expiresAt,
                                        .jobId = jobId}};
}

QString ResumeImportPendingRecord::toString() const
{
    // The scope and references identify the account and its upload; they stay out of text forms.
    return u"ResumeImportPendingRecord(phase: "_qs
        + (phase == ResumeImportPendingPhase::accepted ? u"accepted"_qs : u"awaiting_create"_qs) + u')';
}

QString resumeImportAccountKey(const QString& accountScope)
{
    // The URL-safe alphabet has no "/" or "+", so any scope gives a single plain key part; the
    // scope "a" becomes "YQ".
    return QString::fromLatin1(
        accountScope.toUtf8().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace vantoro
